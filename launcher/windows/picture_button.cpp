/*
 * Draws the button's icon scaled into its whole area, in Selected mode while pressed and Normal
 * otherwise, plus a one-pixel frame while hovered. The enter and leave handlers set the hover flag
 * and request a repaint before handing the event to QAbstractButton.
 */
#include "picture_button.h"

#include <QPainter>

namespace vorkan {

PictureButton::PictureButton(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void PictureButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = rect();
    icon().paint(&painter, area, Qt::AlignCenter, isDown() ? QIcon::Selected : QIcon::Normal);
    if (hovered_) {
        painter.setPen(QColor(70, 110, 170));
        // The rectangle is shrunk by one pixel on the right and bottom so the frame's far edges
        // land inside the widget.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void PictureButton::enterEvent(QEnterEvent* event) {
    hovered_ = true;
    update();
    QAbstractButton::enterEvent(event);
}

void PictureButton::leaveEvent(QEvent* event) {
    hovered_ = false;
    update();
    QAbstractButton::leaveEvent(event);
}

}  // namespace vorkan
