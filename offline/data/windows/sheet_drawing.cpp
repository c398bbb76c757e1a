/*
 * Copies sprite sheet cells into QLabel picture boxes. showCell takes the cell through ui::cellOf
 * and empties the box when that gives a null image. The two item icon functions first test the
 * icon against the sheet's size. An icon off the sheet is replaced by a black cell bearing the
 * style's warning icon, and drawItemIcon adds the reason from itemIconHint as a plain tooltip.
 */
#include "offline/data/windows/sheet_drawing.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QStyle>

#include "ui/pictures.h"
#include "ui/plain_text.h"
#include "ui/text.h"

namespace vorkan::offline {
namespace {

constexpr int kIconSize = 32;
constexpr int kSignSize = 24;

// A black cell, as the grid's empty ones, with the style's warning sign.
QPixmap offSheetSign() {
    QPixmap sign(kIconSize, kIconSize);
    sign.fill(Qt::black);
    QPainter painter(&sign);
    const auto warning = QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning);
    // With 32 and 24 the margin is (32 - 24) / 2 = 4 pixels on each side, which centres the sign
    // in the cell.
    constexpr int kMargin = (kIconSize - kSignSize) / 2;
    warning.paint(&painter, kMargin, kMargin, kSignSize, kSignSize);
    return sign;
}

}  // namespace

void showCell(QLabel* box, const QImage& sheet, const SheetCell& cell) {
    const auto image = ui::cellOf(sheet, cell);
    if (image.isNull()) {
        // Clearing drops whatever picture the box held before, so nothing stale stays on show.
        box->clear();
        return;
    }
    // Copies land at the box's (0, 0), whatever the box's size.
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(QPixmap::fromImage(image));
}

QPixmap itemIconPicture(const QImage& itemSheet, std::int32_t icon) {
    if (!itemIconOnSheet(icon, itemSheet.width(), itemSheet.height())) return offSheetSign();
    return QPixmap::fromImage(ui::cellOf(itemSheet, itemIconCell(icon)));
}

void drawItemIcon(QLabel* box, const QImage& itemSheet, std::int32_t icon) {
    box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    box->setPixmap(itemIconPicture(itemSheet, icon));
    box->setToolTip(ui::plainToolTip(ui::fromUtf8(itemIconHint(icon, itemSheet.width(), itemSheet.height()))));
}

}  // namespace vorkan::offline
