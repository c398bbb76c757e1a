#pragma once
// Copies of sprite sheet cells into the windows' picture boxes. What lies
// outside the sheet is drawn black.
#include <QImage>

#include <cstdint>

#include "offline/sheet_cells.h"
#include "offline/spell_animation.h"

class QLabel;

namespace vorkan::offline {

// Shows the cell in the box at (0, 0), at the cell's size.
void showCell(QLabel* box, const QImage& sheet, const SheetCell& cell);

// Icon `icon` of the item sheet in the box.
void drawItemIcon(QLabel* box, const QImage& itemSheet, std::int32_t icon);

// One tick of a spell preview: the frame to show, if any, drawn from the
// program's spell sheet; the box keeps its picture otherwise, but is
// emptied for a spell without animation.
void animateSpell(SpellAnimation& animation, const SpellTiming& spell, std::int64_t nowMs, QLabel* box,
                  const QImage& spellSheet);

}  // namespace vorkan::offline
