/*
 * Cuts one cell out of a sprite sheet and shows it in a QLabel, for item icons and for spell
 * animation frames. cellImage checks the cell's 64-bit numbers before narrowing them to int.
 */
#include "sheet_drawing.h"

#include <QLabel>
#include <QPixmap>
#include <chrono>
#include <limits>

#include "ui/pictures.h"

namespace vorkan::offline {
namespace {

bool fitsInInt(std::int64_t value) {
    // Accepts only half of int's range on either side: with a 32-bit int, from -1073741824 to
    // 1073741823.
    return value >= std::numeric_limits<int>::min() / 2 && value <= std::numeric_limits<int>::max() / 2;
}

}  // namespace

QImage cellImage(const QImage& sheet, const SheetCell& cell) {
    // An empty or negative size gives a null image, which showCell turns into a cleared box.
    if (cell.width <= 0 || cell.height <= 0) return {};
    const QSize size(static_cast<int>(cell.width), static_cast<int>(cell.height));
    // A position outside that range yields a black cell of the asked size instead of a cut from
    // the sheet.
    if (!fitsInInt(cell.left) || !fitsInInt(cell.top)) {
        QImage black(size, QImage::Format_RGB32);
        black.fill(Qt::black);
        return black;
    }
    return ui::cellOf(sheet, QRect(QPoint(static_cast<int>(cell.left), static_cast<int>(cell.top)), size));
}

void showCell(QLabel* box, const QImage& sheet, const SheetCell& cell) {
    const auto image = cellImage(sheet, cell);
    if (image.isNull()) {
        box->clear();
        return;
    }
    // Copies land at the box's (0, 0), whatever the box's size.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(QPixmap::fromImage(image));
}

void drawItemIcon(QLabel* box, const QImage& itemSheet, std::int32_t icon) {
    showCell(box, itemSheet, itemIconCell(icon));
}

void animateSpell(SpellAnimation& animation, const SpellTiming& spell, std::int64_t nowMs, QLabel* box,
                  const QImage& spellSheet) {
    const auto cell = animation.tick(spell, nowMs);
    // Nothing is drawn when tick reports no frame or when the sheet failed to load.
    if (!cell || spellSheet.isNull()) return;
    showCell(box, spellSheet, *cell);
}

std::int64_t tickCount() {
    using namespace std::chrono;
    // Milliseconds on the monotonic clock from an unspecified epoch, so only differences between
    // two calls mean anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace vorkan::offline
