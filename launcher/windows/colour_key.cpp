#include "colour_key.h"

#include <QBitmap>
#include <QWidget>

namespace vorkan {

QRegion regionWithoutColour(const QImage& picture, const QColor& key) {
    const QImage opaque = picture.convertToFormat(QImage::Format_RGB32);
    return QRegion(QBitmap::fromImage(opaque.createMaskFromColor(key.rgb(), Qt::MaskInColor)));
}

void applyColourKey(QWidget& window, const QColor& key) {
    // Painted at one device pixel per window pixel: the mask is in window units.
    QImage picture(window.size(), QImage::Format_RGB32);
    picture.fill(key);
    window.clearMask();
    window.render(&picture);
    window.setMask(regionWithoutColour(picture, key));
}

}  // namespace vorkan
