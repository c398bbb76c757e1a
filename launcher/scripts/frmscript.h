#pragma once
// The script library: choose a routine under "Ajouter", then "Ajouter le
// Script" installs it into the server's scripts. "Editer" opens the quest
// and tile block generators.
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "launcher/scripts/routine_library.h"
#include "launcher/scripts/script_package.h"

namespace Ui {
class frmscript;
}

namespace vorkan {

class ServerStore;
class Quete;
class gldblock;
class frmlvlblock;

class frmscript : public QMainWindow {
    Q_OBJECT

public:
    explicit frmscript(ServerStore& store, QWidget* parent = nullptr);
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

    void openQuestGenerator();
    void openGuildBlock();
    void openLevelBlock();

    ServerStore& store_;
    std::unique_ptr<Ui::frmscript> ui_;
    // The loaded package; `fichier` and `com` are taken from their boxes.
    scripts::ScriptPackage package_;

    QPointer<Quete> questGenerator_;
    QPointer<gldblock> guildBlock_;
    QPointer<frmlvlblock> levelBlock_;
};

}  // namespace vorkan
