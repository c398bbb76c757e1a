#include <gtest/gtest.h>

#include <QColor>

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

}  // namespace
}  // namespace vorkan::ui
