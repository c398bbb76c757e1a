#include <gtest/gtest.h>

#include <QBuffer>
#include <QColor>
#include <QImageReader>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "support/temp_server.h"
#include "ui/pictures.h"

namespace vorkan::ui {
namespace {

std::string dataFile(const char* name) {
    std::ifstream in(std::string(VORKAN_UI_TEST_DATA) + "/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A 2×1 8-bit bitmap of 62 bytes whose colour table holds one entry (red)
// while its second pixel names entry 200: drawing it read past the table.
TEST(Pictures, ShortColourTableSheetDrawsWithoutReadingPastIt) {
    test::TempServer server;
    const auto bytes = dataFile("short_colour_table.bmp");
    ASSERT_EQ(bytes.size(), 62u);
    server.write("GFX/sheet.bmp", bytes);

    const QImage sheet = loadSheet(server.store(), "gfx\\SHEET.bmp");
    ASSERT_FALSE(sheet.isNull());
    EXPECT_EQ(sheet.depth(), 32);
    const QImage cell = cellOf(sheet, SheetCell{0, 0, 2, 1});
    EXPECT_EQ(QColor(cell.pixel(0, 0)), QColor(Qt::red));
    EXPECT_EQ(QColor(cell.pixel(1, 0)), QColor(Qt::black));  // past the table: black, every run
}

TEST(Pictures, MissingOrBrokenSheetIsNull) {
    test::TempServer server;
    server.write("GFX/broken.bmp", "BM not a bitmap");
    EXPECT_TRUE(loadSheet(server.store(), "GFX/missing.bmp").isNull());
    EXPECT_TRUE(loadSheet(server.store(), "GFX/broken.bmp").isNull());
}

std::string encoded(const QImage& image, const char* format) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes.toStdString();
}

// The header of a 32-bit bitmap of `width` x `height` pixels, without them.
std::string bitmapHeader(std::int32_t width, std::int32_t height) {
    std::string bytes = "BM";
    const auto put = [&bytes](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    put(54, 4), put(0, 4), put(54, 4);  // file size, reserved, pixel offset
    put(40, 4), put(static_cast<std::uint32_t>(width), 4), put(static_cast<std::uint32_t>(height), 4);
    put(1, 2), put(32, 2), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
    return bytes;
}

// Sheets are bitmaps: content of another kind is never handed to its own
// decoder. A damaged PNG of 890 bytes (a text chunk declaring 0x6C000025
// bytes) made that decoder reserve 1.8 GB.
TEST(Pictures, SheetsAreReadAsBitmapsOnly) {
    QImage picture(8, 8, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"a PNG", encoded(picture, "PNG")},
        // From a file: the Windows build's image library writes no JPEG.
        {"a JPEG", dataFile("red.jpg")},
        {"a damaged PNG", dataFile("png_text_length.png")},
    };
    test::TempServer server;
    server.write("GFX/good.bmp", encoded(picture, "BMP"));
    EXPECT_FALSE(loadSheet(server.store(), "GFX/good.bmp").isNull());
    for (const auto& c : cases) {
        ASSERT_GT(c.bytes.size(), 8u) << c.what;
        server.write("GFX/Items.bmp", c.bytes);
        EXPECT_TRUE(loadSheet(server.store(), "GFX/Items.bmp").isNull()) << c.what;
    }
}

// The limit holds whatever the image library's own limit is (a variable of
// its environment raises it), and a file too long for any sheet is not read.
TEST(Pictures, ASheetBiggerThanTheLimitIsNull) {
    const int libraryLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(0);
    test::TempServer server;
    const auto side = static_cast<std::int32_t>(std::sqrt(static_cast<double>(kSheetPixelLimit))) + 1;
    server.write("GFX/big.bmp", bitmapHeader(side, side));
    EXPECT_TRUE(loadSheet(server.store(), "GFX/big.bmp").isNull());
    server.write("GFX/long.bmp", bitmapHeader(64, 64));
    std::filesystem::resize_file(server.root() / "GFX" / "long.bmp", 4 * kSheetPixelLimit + (1 << 20));
    EXPECT_TRUE(loadSheet(server.store(), "GFX/long.bmp").isNull());
    QImageReader::setAllocationLimit(libraryLimit);
}

}  // namespace
}  // namespace vorkan::ui
