#pragma once
// The editors' question when they are closed, by the close box or Alt+F4,
// with changes not saved.
#include <QString>

class QWidget;

namespace vorkan::offline {

// True when the editor may close: nothing changed, or the user says Oui to
// `question` (Non by default).
bool mayDiscardChanges(QWidget* editor, bool changed, const QString& question);

}  // namespace vorkan::offline
