#include "rounded_body.h"

#include <QPainter>

namespace vorkan {
namespace {

const QColor kFill(246, 242, 230);
const QColor kBorder(150, 128, 92);

}  // namespace

RoundedBody::RoundedBody(QWidget* parent) : QWidget(parent) {
    // Presses on the body reach the window, which moves itself.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void RoundedBody::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(kBorder, 2));
    painter.setBrush(kFill);
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), kCornerRadius, kCornerRadius);
}

}  // namespace vorkan
