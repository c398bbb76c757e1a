#pragma once
// Server and user text is text: a name, a speech or a file name holding
// "<b>" or "&amp;" shows exactly that, wherever the windows show it.
#include <QString>

class QWidget;

namespace vorkan::ui {

// Every label of `window` shows its text as plain text, whatever it holds,
// unless its form asked for markup (a label built with links).
void showLabelsAsPlainText(QWidget* window);

// A tooltip that shows `text` exactly, spaces and line breaks included: Qt
// reads a tooltip as markup whenever it looks like markup, and such a text
// then comes with its tags escaped. Empty for no tooltip.
QString plainToolTip(const QString& text);

// French quotes glued to what they quote by no-break spaces, so that a
// wrapped line never leaves "»" alone on the next one.
QString withQuotesKept(QString text);

}  // namespace vorkan::ui
