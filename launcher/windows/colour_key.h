#pragma once
// A colour key without a compositor: the window's mask leaves out every
// pixel painted in the key colour, so those pixels are neither drawn nor
// clicked.
#include <QColor>
#include <QImage>
#include <QRegion>

class QWidget;

namespace vorkan {

inline const QColor kColourKey(0xE0, 0xE0, 0xE0);

// The part of the picture whose pixels are not exactly the key colour.
QRegion regionWithoutColour(const QImage& picture, const QColor& key);

// Paints the window as it stands and masks out its key-coloured pixels.
void applyColourKey(QWidget& window, const QColor& key = kColourKey);

}  // namespace vorkan
