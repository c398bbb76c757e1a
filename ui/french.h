#pragma once
class QApplication;

namespace vorkan::ui {

// Loads Qt's own French texts (standard buttons, text box menus) from the
// program's folder or from Qt's translation folder, when present.
void installFrenchTranslations(QApplication& application);

}  // namespace vorkan::ui
