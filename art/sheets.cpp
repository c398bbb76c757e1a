/*
 * Draws every sheet from code onto a black Bitmap, one row of fixed-size cells per character,
 * creature, item row, spell or arrow. Each row's colour comes from an eight-entry palette that
 * repeats after eight rows. drawFigure and drawIcon each paint one cell at a given corner. The
 * shapes rely on Bitmap's clipping and on the order of the calls, since later shapes paint over
 * earlier ones.
 */
#include "art/sheets.h"

#include <array>

namespace vorkan::art {
namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kSkin{240, 200, 160};
constexpr Rgb kOutline{40, 30, 30};
constexpr Rgb kWhite{250, 250, 250};

constexpr std::array<Rgb, 8> kPalette = {{
    {200, 40, 40},
    {40, 90, 200},
    {40, 160, 60},
    {200, 160, 30},
    {140, 60, 180},
    {30, 160, 170},
    {220, 110, 40},
    {120, 120, 130},
}};

// Wraps the index over the eight entries, so 10 gives the same colour as 2.
Rgb paletteColour(int index) {
    return kPalette[static_cast<std::size_t>(index) % kPalette.size()];
}

// A little standing figure; the pose moves the arms and legs.
void drawFigure(Bitmap& sheet, int x, int y, int width, int height, Rgb clothes, int pose) {
    const int cx = x + width / 2;
    // Body heights are in eighths of the cell: with a 32 × 64 cell, unit is 8, headRadius is 4,
    // and headY sits 12 below the cell's top.
    const int unit = height / 8;
    const int headRadius = std::max(2, width / 7);
    const int headY = y + height - 6 * unit - headRadius;
    // Poses 1 and 5 swing the arms and legs one way, poses 3 and 7 the other, and the rest stand
    // straight, so eight poses make two walking cycles.
    const int swing = (pose % 4 == 1) ? 2 : (pose % 4 == 3) ? -2 : 0;
    sheet.fillRect(cx - width / 6, headY + headRadius, width / 3, 3 * unit, clothes);
    sheet.line(cx - width / 6, headY + headRadius + 1, cx - width / 4 - swing, headY + headRadius + 2 * unit, kSkin);
    sheet.line(cx + width / 6, headY + headRadius + 1, cx + width / 4 + swing, headY + headRadius + 2 * unit, kSkin);
    // The legs run from the bottom of the body to two pixels above the cell's bottom edge.
    const int hip = headY + headRadius + 3 * unit;
    sheet.line(cx - 2, hip, cx - 3 + swing, y + height - 2, kOutline);
    sheet.line(cx + 2, hip, cx + 3 - swing, y + height - 2, kOutline);
    // The head is drawn after the body and arms so that it covers their tops.
    sheet.fillCircle(cx, headY, headRadius, kSkin);
    sheet.set(cx - headRadius / 2, headY - 1, kOutline);
    sheet.set(cx + headRadius / 2, headY - 1, kOutline);
}

void drawIcon(Bitmap& sheet, int x, int y, int kind, Rgb colour) {
    // Any remainder outside 0 to 4, including 5 and those of negative kinds, draws a coin.
    switch (kind % 6) {
    case 0:  // sword
        sheet.line(x + 6, y + 25, x + 25, y + 6, kWhite);
        sheet.line(x + 7, y + 25, x + 25, y + 7, kWhite);
        sheet.line(x + 6, y + 18, x + 13, y + 25, colour);
        sheet.fillRect(x + 4, y + 24, 4, 4, colour);
        break;
    case 1:  // shield
        sheet.fillRect(x + 8, y + 6, 16, 12, colour);
        sheet.fillCircle(x + 16, y + 18, 8, colour);
        sheet.fillRect(x + 15, y + 8, 2, 16, kWhite);
        break;
    case 2:  // potion
        sheet.fillCircle(x + 16, y + 20, 8, colour);
        sheet.fillRect(x + 13, y + 6, 6, 8, kWhite);
        sheet.fillRect(x + 12, y + 4, 8, 2, kOutline);
        break;
    case 3:  // ring
        sheet.fillCircle(x + 16, y + 18, 8, colour);
        // A black disc drawn over the coloured one leaves a three-pixel band.
        sheet.fillCircle(x + 16, y + 18, 5, kBlack);
        sheet.fillCircle(x + 16, y + 9, 3, kWhite);
        break;
    case 4:  // helmet
        sheet.fillCircle(x + 16, y + 16, 10, colour);
        // The black rectangle erases the lower half of the disc, and the strip redrawn along its
        // top makes the brim.
        sheet.fillRect(x + 6, y + 16, 21, 10, kBlack);
        sheet.fillRect(x + 6, y + 16, 21, 3, colour);
        break;
    default:  // coin
        sheet.fillCircle(x + 16, y + 16, 10, Rgb{230, 190, 40});
        sheet.fillCircle(x + 16, y + 16, 6, colour);
        break;
    }
}

}  // namespace

Bitmap drawCharacterSheet(int characters, int cellHeight) {
    Bitmap sheet(8 * 32, characters * cellHeight, kBlack);
    for (int row = 0; row < characters; ++row) {
        for (int pose = 0; pose < 8; ++pose) {
            drawFigure(sheet, pose * 32, row * cellHeight, 32, cellHeight, paletteColour(row), pose);
        }
    }
    return sheet;
}

Bitmap drawBigSpriteSheet(int creatures) {
    Bitmap sheet(8 * 64, creatures * 64, kBlack);
    for (int row = 0; row < creatures; ++row) {
        for (int pose = 0; pose < 8; ++pose) {
            const int x = pose * 64, y = row * 64;
            // The palette is offset by three, so the first creature takes the fourth colour.
            const Rgb body = paletteColour(row + 3);
            sheet.fillCircle(x + 32, y + 38, 20, body);
            sheet.fillCircle(x + 24, y + 30, 4, kWhite);
            sheet.fillCircle(x + 40, y + 30, 4, kWhite);
            // Odd poses shift the pupils one pixel right and the mouth one pixel down.
            sheet.fillCircle(x + 24 + (pose % 2), y + 30, 2, kBlack);
            sheet.fillCircle(x + 40 + (pose % 2), y + 30, 2, kBlack);
            sheet.fillRect(x + 22, y + 44 + (pose % 2), 20, 3, kOutline);
        }
    }
    return sheet;
}

Bitmap drawItemSheet(int rows) {
    Bitmap sheet(6 * 32, rows * 32, kBlack);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < 6; ++column) {
            // The colour follows row plus column, so the same icon changes colour from row to row.
            drawIcon(sheet, column * 32, row * 32, column, paletteColour(row + column));
        }
    }
    return sheet;
}

Bitmap drawSpellSheet(int spells) {
    Bitmap sheet(12 * 32, spells * 32, kBlack);
    for (int row = 0; row < spells; ++row) {
        const Rgb colour = paletteColour(row);
        for (int frame = 0; frame < 12; ++frame) {
            const int x = frame * 32, y = row * 32;
            // The radius grows 2, 4 … 12 over frames 0 to 5, then shrinks 12 … 2 over frames 6 to
            // 11; the white core is half of it.
            const int radius = 2 + (frame < 6 ? frame * 2 : (11 - frame) * 2);
            sheet.fillCircle(x + 16, y + 16, radius + 2, colour);
            sheet.fillCircle(x + 16, y + 16, radius / 2, kWhite);
        }
    }
    return sheet;
}

Bitmap drawArrowSheet(int arrows) {
    Bitmap sheet(32, arrows * 32, kBlack);
    for (int row = 0; row < arrows; ++row) {
        const int y = row * 32;
        const Rgb colour = paletteColour(row);
        sheet.line(4, y + 16, 26, y + 16, Rgb{150, 100, 50});
        sheet.line(4, y + 17, 26, y + 17, Rgb{150, 100, 50});
        sheet.line(26, y + 10, 30, y + 16, colour);
        sheet.line(26, y + 22, 30, y + 17, colour);
        sheet.fillRect(24, y + 11, 3, 11, colour);
        sheet.line(3, y + 12, 7, y + 16, kWhite);
        sheet.line(3, y + 21, 7, y + 17, kWhite);
    }
    return sheet;
}

}  // namespace vorkan::art
