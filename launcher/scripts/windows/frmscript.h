#pragma once
// The script library: choose a routine under "Ajouter", then "Ajouter le
// Script" installs it into the server's scripts. "Editer" opens the quest
// and tile block generators.
#include <QMainWindow>

#include <memory>

#include "launcher/scripts/routine_library.h"
#include "launcher/scripts/script_package.h"

namespace Ui {
class frmscript;
}

namespace vorkan {

class GeneratorWindows;
class ServerStore;

class frmscript : public QMainWindow {
    Q_OBJECT

public:
    // The generators of "Editer" are `generators`' windows, shared by every
    // opening of the library.
    frmscript(ServerStore& store, GeneratorWindows& generators, QWidget* parent = nullptr);
    ~frmscript() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void connectMenus();
    void loadRoutine(const scripts::Routine& routine);
    void loadPackage(scripts::ScriptPackage package);
    void showTransformationPanel();
    void loadTransformation();
    void addScript();
    void reset();

    ServerStore& store_;
    GeneratorWindows& generators_;
    std::unique_ptr<Ui::frmscript> ui_;
    // The loaded package; `fichier` and `com` are taken from their boxes.
    scripts::ScriptPackage package_;
};

}  // namespace vorkan
