#pragma once
// How a record editor closes. "Modifier" after a save and "Annuler" close it
// at once; the close box or Alt+F4 asks first when something would be lost.
// Either way the main window shows before the editor goes, or the program
// would end with its last window.
#include <QString>

class QCloseEvent;
class QWidget;

namespace vorkan::offline {

class OfflineContext;

class EditorClosing {
public:
    // `question` is asked when the editor is closed with changes not saved;
    // an editor whose close request is always "Annuler" has none.
    EditorClosing(QWidget* editor, OfflineContext& context, QString question);

    // Closes the editor without asking.
    void finish();
    // The editor's closeEvent; `unsaved`: closing would lose the user's changes.
    void closeEvent(QCloseEvent* event, bool unsaved);

private:
    QWidget* editor_;
    OfflineContext& context_;
    QString question_;
    bool finishing_ = false;
};

}  // namespace vorkan::offline
