#include "sheet_drawing.h"

#include <QLabel>
#include <QPixmap>

#include "ui/pictures.h"

namespace vorkan::offline {
void showCell(QLabel* box, const QImage& sheet, const SheetCell& cell) {
    const auto image = ui::cellOf(sheet, cell);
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
    // Without an animation, no frame of the spell shown before stays.
    if (spell.animation <= 0) {
        if (!box->pixmap().isNull()) box->clear();
        return;
    }
    const auto cell = animation.tick(spell, nowMs);
    if (!cell || spellSheet.isNull()) return;
    showCell(box, spellSheet, *cell);
}

}  // namespace vorkan::offline
