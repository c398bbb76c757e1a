#pragma once
// Fonts named by family on systems that may lack the family.
#include <QFont>
#include <QStringList>

class QWidget;

namespace vorkan::ui {

// The first installed family of `families` at the given size; without any, a
// plain sans-serif face, never the script or decorative face that the
// system's font configuration may offer in place of a missing family.
QFont fontOfFamilies(QStringList families, int points, bool bold = false);

// Shrinks the widget's font from its designed size until `text` fits in
// `width` pixels, for systems that substitute a wider face for the designed
// one. Stops at a size that stays readable.
void shrinkFontToFit(QWidget* widget, const QString& text, int width);

}  // namespace vorkan::ui
