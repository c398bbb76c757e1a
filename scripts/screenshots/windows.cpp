#include "scripts/screenshots/windows.h"

#include <QAction>
#include <QApplication>
#include <QListWidget>
#include <QPushButton>

#include "launcher/Form1.h"
#include "launcher/accounts/Compte.h"
#include "launcher/accounts/EditAccounte.h"
#include "launcher/backup/save.h"
#include "launcher/scripts/Quete.h"
#include "launcher/scripts/frmMenuCustom.h"
#include "launcher/scripts/frmlvlblock.h"
#include "launcher/scripts/frmscript.h"
#include "launcher/scripts/gldblock.h"
#include "launcher/settings/Messages.h"
#include "launcher/settings/editeurdearrow.h"
#include "launcher/settings/frmDataEditor.h"
#include "launcher/settings/frmEditClass.h"
#include "launcher/settings/frmhpedit.h"
#include "offline/frmMain.h"
#include "offline/offline_data.h"

namespace vorkan::screenshots {
namespace {

// The offline editor's main window after its start-up on the demo folder.
offline::frmMain* startedOfflineEditor(ServerStore& store, offline::OfflineData& data) {
    auto* window = new offline::frmMain(store, data, [] {});
    window->startUp();
    return window;
}

// The offline editor's other windows are opened from its main window, which
// stays for the whole run (the tool ends without tearing it down).
QWidget* openedFromOfflineEditor(ServerStore& store, const char* control, const char* window) {
    static offline::OfflineData data;
    static offline::frmMain* main = startedOfflineEditor(store, data);
    main->show();
    if (auto* button = main->findChild<QPushButton*>(QLatin1String(control))) button->click();
    if (auto* action = main->findChild<QAction*>(QLatin1String(control))) action->trigger();
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String(window)) continue;
        // A record page shows its details once a record is chosen.
        if (auto* list = widget->findChild<QListWidget*>(); list && list->count() > 0) list->setCurrentRow(0);
        return widget;
    }
    return nullptr;
}

}  // namespace

const std::vector<ScreenshotWindow>& screenshotWindows() {
    static const std::vector<ScreenshotWindow> windows = {
        {"Form1", [](ServerStore& store) -> QWidget* { return new Form1(store); }},
        {"frmDataEditor", [](ServerStore& store) -> QWidget* { return new frmDataEditor(store); }},
        {"EditAccounte", [](ServerStore& store) -> QWidget* { return new EditAccounte(store); }},
        {"Compte", [](ServerStore& store) -> QWidget* { return new Compte(store); }},
        {"save", [](ServerStore& store) -> QWidget* { return new save(store); }},
        {"frmscript", [](ServerStore& store) -> QWidget* { return new frmscript(store); }},
        {"Quete", [](ServerStore&) -> QWidget* { return new Quete(); }},
        {"gldblock", [](ServerStore&) -> QWidget* { return new gldblock(); }},
        {"frmlvlblock", [](ServerStore&) -> QWidget* { return new frmlvlblock(); }},
        {"frmMenuCustom", [](ServerStore&) -> QWidget* { return new frmMenuCustom(); }},
        {"frmEditClass", [](ServerStore& store) -> QWidget* { return new frmEditClass(store); }},
        {"editeurdearrow", [](ServerStore& store) -> QWidget* { return new editeurdearrow(store); }},
        {"Messages", [](ServerStore& store) -> QWidget* { return new Messages(store); }},
        {"frmhpedit", [](ServerStore& store) -> QWidget* { return new frmhpedit(store); }},
        {"frmMain", [](ServerStore& store) -> QWidget* {
             static offline::OfflineData data;
             return startedOfflineEditor(store, data);
         }},
        {"frmMainItem", [](ServerStore& s) { return openedFromOfflineEditor(s, "cmdLookItem", "frmMainItem"); }},
        {"frmMainNPC", [](ServerStore& s) { return openedFromOfflineEditor(s, "cmdLookNPC", "frmMainNPC"); }},
        {"frmMainSort", [](ServerStore& s) { return openedFromOfflineEditor(s, "cmdLookSort", "frmMainSort"); }},
        {"frmMainShop", [](ServerStore& s) { return openedFromOfflineEditor(s, "cmdLookShop", "frmMainShop"); }},
        {"frmIndex", [](ServerStore& s) { return openedFromOfflineEditor(s, "cmdEditNPC", "frmIndex"); }},
        {"frmAbout", [](ServerStore& s) { return openedFromOfflineEditor(s, "MnuAbout", "frmAbout"); }},
    };
    return windows;
}

}  // namespace vorkan::screenshots
