#pragma once
// Fonts named by family on systems that may lack the family.
#include <QFont>
#include <QStringList>

class QPushButton;
class QWidget;

namespace vorkan::ui {

// The first installed family of `families` at the given size; without any, a
// plain sans-serif face, never the script or decorative face that the
// system's font configuration may offer in place of a missing family.
QFont fontOfFamilies(QStringList families, int points, bool bold = false);

// Shrinks the widget's font from its designed size until `text` fits in
// `width` pixels and the line in the widget's height, for systems that
// substitute a larger face for the designed one. Stops at a size that stays
// readable.
void shrinkFontToFit(QWidget* widget, const QString& text, int width);

// Gives the buttons one font, shrunk from the first one's until every
// caption fits inside its button's margins.
void shrinkButtonFontsToFit(const QList<QPushButton*>& buttons);

}  // namespace vorkan::ui
