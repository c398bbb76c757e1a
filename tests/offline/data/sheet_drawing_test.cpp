#include <gtest/gtest.h>

#include <QLabel>
#include <QPixmap>

#include "offline/data/windows/sheet_drawing.h"
#include "offline/spells/windows/spell_preview.h"
#include "ui/pictures.h"

namespace vorkan::offline {
namespace {

// A sheet of 32 x 32 cells, each filled with a colour made of its column and row.
QImage sheetOfCells(int columns, int rows) {
    QImage sheet(columns * 32, rows * 32, QImage::Format_RGB32);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (int y = 0; y < 32; ++y) {
                for (int x = 0; x < 32; ++x)
                    sheet.setPixel(column * 32 + x, row * 32 + y, qRgb(column * 20 + 10, row * 20 + 10, 200));
            }
        }
    }
    return sheet;
}

QRgb pixelOf(const QLabel& box, int x, int y) {
    return box.pixmap().toImage().pixel(x, y);
}

// An icon off the sheet would be a black square, taken for a black icon: it
// is a warning sign on black, and the box's tooltip says why.
TEST(SheetDrawing, ItemIconsComeFromTheirCellAndASignBeyondTheSheet) {
    const auto sheet = sheetOfCells(6, 2);
    QLabel box;
    drawItemIcon(&box, sheet, 8);  // column 2, row 1
    EXPECT_EQ(box.pixmap().size(), QSize(32, 32));
    EXPECT_EQ(pixelOf(box, 0, 0), qRgb(50, 30, 200));
    EXPECT_EQ(pixelOf(box, 31, 31), qRgb(50, 30, 200));
    EXPECT_EQ(box.toolTip(), "");

    for (const int beyond : {12, -1}) {  // below the sheet, above it
        drawItemIcon(&box, sheet, beyond);
        EXPECT_EQ(box.pixmap().size(), QSize(32, 32)) << beyond;
        EXPECT_EQ(pixelOf(box, 1, 1), qRgb(0, 0, 0)) << beyond;
        EXPECT_NE(pixelOf(box, 16, 16), qRgb(0, 0, 0)) << beyond;
        EXPECT_EQ(box.toolTip(), QStringLiteral("L'icône n° %1 est hors de la planche des objets : elle ne peut pas "
                                                "être montrée.")
                                     .arg(beyond));
    }
    drawItemIcon(&box, sheet, 11);
    EXPECT_EQ(box.toolTip(), "");
}

TEST(SheetDrawing, TheCellGoesToTheTopLeftCornerOfALargerBox) {
    QLabel box;
    box.resize(48, 48);
    drawItemIcon(&box, sheetOfCells(6, 2), 8);
    const auto shown = box.grab().toImage();
    EXPECT_EQ(shown.pixel(0, 0), qRgb(50, 30, 200));
    EXPECT_EQ(shown.pixel(31, 31), qRgb(50, 30, 200));
    EXPECT_NE(shown.pixel(40, 40), qRgb(50, 30, 200));
}

TEST(SheetDrawing, HalfACellAboveTheSheetIsBlack) {
    // Character sprite 0 with 64-pixel cells starts 32 pixels above the sheet.
    const auto image = ui::cellOf(sheetOfCells(4, 2), characterSpriteCell(0, 32, 64));
    ASSERT_EQ(image.size(), QSize(32, 64));
    EXPECT_EQ(image.pixel(0, 31), qRgb(0, 0, 0));
    EXPECT_EQ(image.pixel(0, 32), qRgb(70, 10, 200));
    EXPECT_TRUE(ui::cellOf(sheetOfCells(4, 2), characterSpriteCell(1, 32, 0)).isNull());
}

TEST(SheetDrawing, SpellPreviewDrawsItsFramesAndKeepsTheLastOne) {
    const auto sheet = sheetOfCells(12, 3);
    SpellAnimation animation;
    QLabel box;
    const SpellTiming spell{2, 40, 1};
    std::int64_t now = 1000;
    animateSpell(animation, spell, now, &box, sheet);
    EXPECT_EQ(pixelOf(box, 0, 0), qRgb(30, 50, 200));  // frame 1 of row 2
    for (int tick = 0; tick < 20; ++tick) animateSpell(animation, spell, now += 50, &box, sheet);
    EXPECT_EQ(pixelOf(box, 0, 0), qRgb(30, 50, 200));  // the cycle ended on frame 1 and stays drawn

    QLabel withoutSheet;
    SpellAnimation other;
    animateSpell(other, spell, 1000, &withoutSheet, QImage());
    EXPECT_TRUE(withoutSheet.pixmap().isNull());
}

}  // namespace
}  // namespace vorkan::offline
