#include "offline/data/windows/sheet_drawing.h"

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
}  // namespace vorkan::offline
