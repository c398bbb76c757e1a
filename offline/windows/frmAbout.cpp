/*
 * Builds the About box once: the form, a fixed size, the drawn picture, and Fermer, which only
 * hides the window so that it can be shown again.
 */
#include "offline/windows/frmAbout.h"

#include <QPainter>
#include <QPixmap>

#include "ui/windows.h"

#include "ui_frmAbout.h"

namespace vorkan::offline {
namespace {

// The program's picture: a "V" on a shield of the suite's colours.
QPixmap programPicture() {
    // A 64 by 64 picture cleared to transparent, so the corners outside the rounded square show
    // the window behind.
    QPixmap picture(64, 64);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(40, 70, 120));
    painter.setPen(QPen(QColor(200, 160, 60), 4));
    // The square is inset 4 px on each side, so the 4 px border, centred on the edge, stays inside
    // the 64 px picture.
    painter.drawRoundedRect(QRectF(4, 4, 56, 56), 12, 12);
    painter.setPen(QPen(QColor(230, 200, 110), 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPolyline(QPolygonF({QPointF(18, 18), QPointF(32, 48), QPointF(46, 18)}));
    return picture;
}

}  // namespace

frmAbout::frmAbout(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::frmAbout>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui_->Image1->setPixmap(programPicture());
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmAbout::hide);
}

frmAbout::~frmAbout() = default;

}  // namespace vorkan::offline
