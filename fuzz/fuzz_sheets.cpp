// The sheet checks and cell drawing of the offline editor on arbitrary
// picture bytes, offscreen: a window's sheets either all load, in a 32-bit
// format, or the first that does not is warned about as unreadable and the
// program ends;
// every cell a window draws from a loaded sheet copies the sheet's pixels
// where the cell lies on it and is black elsewhere.
#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>

#include <cstdint>
#include <string>

#include "fuzz_check.h"
#include "offline/data/offline_data.h"
#include "offline/data/sheet_cells.h"
#include "offline/data/sheet_checks.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"
#include "support/temp_server.h"
#include "ui/message_service.h"
#include "ui/pictures.h"

namespace {

using namespace vorkan;
using namespace vorkan::offline;

// Counts the boxes instead of showing them.
class CountedBoxes final : public ui::MessageService {
public:
    ui::Answer show(QWidget*, const ui::MessageRequest& request) override {
        ++count;
        last = request.text;
        return ui::Answer::Ok;
    }
    int count = 0;
    QString last;
};

SheetCell cellFor(SheetFile sheet, std::int32_t number, std::int32_t other, bool tall) {
    switch (sheet) {
    case SheetFile::Items: return itemIconCell(number);
    case SheetFile::Sprites: return characterSpriteCell(number, kSpriteWidth, tall ? 64 : 32);
    case SheetFile::BigSprites: return bigSpriteCell(number);
    case SheetFile::Spells: break;
    }
    return spellFrameCell(number, other);
}

bool onSheet(const QImage& sheet, std::int64_t x, std::int64_t y) {
    return x >= 0 && y >= 0 && x < sheet.width() && y < sheet.height();
}

// The pixel a cell shows for a sheet pixel, drawn over black.
QRgb drawnOverBlack(const QImage& sheet, QRgb pixel) {
    if (sheet.format() == QImage::Format_RGB32 || qAlpha(pixel) == 255) return pixel | 0xFF000000u;
    return qAlpha(pixel) == 0 ? qRgb(0, 0, 0) : 0;  // 0: a blend, not compared
}

void checkCell(const QImage& sheet, const SheetCell& cell) {
    const auto image = ui::cellOf(sheet, cell);
    if (cell.width <= 0 || cell.height <= 0) {
        FUZZ_CHECK(image.isNull());
        return;
    }
    FUZZ_CHECK(image.width() == cell.width && image.height() == cell.height);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const auto shown = image.pixel(x, y) | 0xFF000000u;
            if (!onSheet(sheet, cell.x + x, cell.y + y)) {
                FUZZ_CHECK(shown == qRgb(0, 0, 0));
                continue;
            }
            const auto expected =
                drawnOverBlack(sheet, sheet.pixel(static_cast<int>(cell.x + x), static_cast<int>(cell.y + y)));
            if (expected != 0) FUZZ_CHECK(shown == expected);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(*argc, *argv);
    // A few bytes may declare a huge picture: a lower limit than Qt's keeps
    // each run's memory far below the fuzzer's, and real sheets far below it.
    QImageReader::setAllocationLimit(32);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static test::TempServer server;
    static CountedBoxes boxes;
    static QLabel box;
    ui::setMessageService(&boxes);
    boxes.count = 0;

    FuzzedDataProvider provider(data, size);
    const auto window = provider.PickValueInArray(
        {SheetUser::NpcBrowser, SheetUser::ItemBrowser, SheetUser::SpellBrowser, SheetUser::ShopBrowser});
    // Mostly numbers whose cells lie on a small sheet, some anywhere.
    const auto pick = [&] {
        return provider.ConsumeBool() ? provider.ConsumeIntegral<std::int32_t>()
                                      : provider.ConsumeIntegralInRange<std::int32_t>(-2, 40);
    };
    const auto number = pick();
    const auto other = pick();
    const bool tall = provider.ConsumeBool();
    const auto bytes = provider.ConsumeRemainingBytesAsString();

    const auto checks = sheetChecksOf(window);
    for (const auto& check : checks) server.write(check.file, bytes);
    OfflineData records;
    bool ended = false;
    OfflineContext context(server.store(), records, [&] { ended = true; });

    const bool loaded = context.loadSheets(window);
    FUZZ_CHECK(loaded != ended);
    FUZZ_CHECK(boxes.count == (loaded ? 0 : 1));
    // Every sheet file is there: one that cannot be read is never said missing.
    if (!loaded) FUZZ_CHECK(boxes.last.contains(QStringLiteral("n'est pas une image BMP lisible")));
    if (!loaded) return 0;
    for (const auto& check : checks) {
        const auto& sheet = context.sheet(check.sheet);
        FUZZ_CHECK(sheet.format() == QImage::Format_RGB32 || sheet.format() == QImage::Format_ARGB32);
        const auto cell = cellFor(check.sheet, number, other, tall);
        checkCell(sheet, cell);
        showCell(&box, sheet, cell);
        const bool drawn = cell.width > 0 && cell.height > 0;
        FUZZ_CHECK(box.pixmap().isNull() != drawn);
        if (drawn) FUZZ_CHECK(box.pixmap().width() == cell.width && box.pixmap().height() == cell.height);
    }
    return 0;
}
