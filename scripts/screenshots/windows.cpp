/*
 * Builds the table of windows that the screenshot tool and the window tests walk. Each entry pairs
 * a PNG name with a function that creates the window. Launcher windows are simply constructed. The
 * offline editor's windows are reached as a user would: a named button or menu entry is used on
 * one shared, started main window, then the top-level widget is found by its object name. Entries
 * whose name has a suffix show the same window on another record or tab.
 */
#include "scripts/screenshots/windows.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTabWidget>

#include "launcher/accounts/windows/Compte.h"
#include "launcher/accounts/windows/EditAccounte.h"
#include "launcher/backup/windows/save.h"
#include "launcher/scripts/windows/Quete.h"
#include "launcher/scripts/windows/frmMenuCustom.h"
#include "launcher/scripts/windows/frmlvlblock.h"
#include "launcher/scripts/windows/frmscript.h"
#include "launcher/scripts/windows/generator_windows.h"
#include "launcher/scripts/windows/gldblock.h"
#include "launcher/settings/windows/Messages.h"
#include "launcher/settings/windows/editeurdearrow.h"
#include "launcher/settings/windows/frmDataEditor.h"
#include "launcher/settings/windows/frmEditClass.h"
#include "launcher/settings/windows/frmhpedit.h"
#include "launcher/windows/Form1.h"
#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/record_browser.h"
#include "offline/windows/frmMain.h"

namespace vorkan::screenshots {
namespace {

// The offline editor's main window after its start-up on the demo folder.
// Its data and context stay for the whole run.
offline::frmMain* startedOfflineEditor(ServerStore& store) {
    auto* data = new offline::OfflineData;
    // The end-of-program callback does nothing here, so a request from the editor to end leaves
    // the run going.
    auto* context = new offline::OfflineContext(store, *data, [] {});
    auto* window = new offline::frmMain(*context);
    window->startUp();
    return window;
}

// Takes the first top-level widget with that object name, visible or not; nullptr when none has
// it.
QWidget* topLevelNamed(const char* window) {
    for (auto* widget : QApplication::topLevelWidgets()) {
        if (widget->objectName() != QLatin1String(window)) continue;
        // A record page shows its details once a record is chosen.
        if (auto* list = widget->findChild<QListWidget*>(); list && list->count() > 0) list->setCurrentRow(0);
        // Only the first list of the window gets a row chosen, and only when it holds at least one
        // entry.
        return widget;
    }
    return nullptr;
}

// Clicks the button or triggers the menu entry of that name in `opener`.
void use(QWidget* opener, const char* control) {
    // Both kinds are tried, so a name held by a button and an action uses both; a name held by
    // neither does nothing.
    if (auto* button = opener->findChild<QPushButton*>(QLatin1String(control))) button->click();
    if (auto* action = opener->findChild<QAction*>(QLatin1String(control))) action->trigger();
}

// The offline editor's other windows are opened from its main window, which
// stays for the whole run (the tool ends without tearing it down).
QWidget* openedFromOfflineEditor(ServerStore& store, const char* control, const char* window) {
    // Created on the first call with that call's store; every later call reuses it, whatever store
    // it is given.
    static offline::frmMain* main = startedOfflineEditor(store);
    // Opening a browser puts it in the main window's place, so the main window is shown again
    // before its next control is used.
    main->show();
    use(main, control);
    return topLevelNamed(window);
}

// An export's help, opened from its export window's menu.
QWidget* exportHelp(ServerStore& store, const char* menu, const char* exporterName, const char* help) {
    auto* exporter = openedFromOfflineEditor(store, menu, exporterName);
    // No export window was found, so there is no menu to open the help from.
    if (!exporter) return nullptr;
    // The help is opened from the export window's own menu, not from the main window's menu.
    use(exporter, "mnuAide");
    return topLevelNamed(help);
}

// A browser opened from the main window, showing a record as a user would
// have selected it.
QWidget* browserOn(ServerStore& store, const char* control, const char* window, std::int32_t record) {
    // nullptr when no window of that name is found or it is not a browser; then no record is
    // selected.
    auto* browser = qobject_cast<offline::RecordBrowser*>(openedFromOfflineEditor(store, control, window));
    if (browser) browser->selectRecord(record);
    return browser;
}

// The shop browser on a shop, a tab and a clicked cell.
QWidget* shopOn(ServerStore& store, std::int32_t shop, int tab, int cell) {
    auto* browser = browserOn(store, "cmdLookShop", "frmMainShop", shop);
    if (!browser) return nullptr;
    // The tab is chosen first, so that the clicked cell is on the shown page.
    browser->findChild<QTabWidget*>(QStringLiteral("tabShop"))->setCurrentIndex(tab);
    auto* clicked = browser->findChild<QLabel*>(QStringLiteral("picItem_%1").arg(cell));
    // The press lands at (4, 4) inside the label. Its screen position is derived from the label,
    // so both positions point at the same spot.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), clicked->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(clicked, &press);
    return browser;
}

// An editor, opened as the user does: the main window's button, then the
// record's row of the record chooser and "Editer".
QWidget* editorOn(ServerStore& store, const char* control, const char* window, int number) {
    auto* chooser = openedFromOfflineEditor(store, control, "frmIndex");
    if (!chooser) return nullptr;
    // Row 0 holds record 1, so, for example, record 6 is row 5.
    chooser->findChild<QListWidget*>(QStringLiteral("lstIndex"))->setCurrentRow(number - 1);
    chooser->findChild<QPushButton*>(QStringLiteral("cmdEdit"))->click();
    for (auto* widget : QApplication::topLevelWidgets()) {
        // Unlike topLevelNamed, this takes only a visible window and chooses no list row.
        if (widget->objectName() == QLatin1String(window) && widget->isVisible()) return widget;
    }
    return nullptr;
}

// The shop editor on a shop, with a slot's cell clicked.
QWidget* shopEditorOn(ServerStore& store, int shop, int cell) {
    // Works the same way as shopOn, but in the editor, with no tab to choose.
    auto* editor = editorOn(store, "cmdEditShop", "frmEditShop", shop);
    if (!editor) return nullptr;
    auto* clicked = editor->findChild<QLabel*>(QStringLiteral("picItem_%1").arg(cell));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), clicked->mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(clicked, &press);
    return editor;
}

// Demo NPC 6, a big sprite with a drop table and a weapon.
constexpr int kDemoDragon = 6;
// Demo spell 4, whose preview plays two cycles.
constexpr int kDemoSpellOfTwoCycles = 4;

}  // namespace

const std::vector<ScreenshotWindow>& screenshotWindows() {
    // Built once, on the first call. Its order is the order in which the tool photographs the
    // windows.
    static const std::vector<ScreenshotWindow> windows = {
        {"Form1", [](ServerStore& store) -> QWidget* { return new Form1(store); }},
        {"frmDataEditor", [](ServerStore& store) -> QWidget* { return new frmDataEditor(store); }},
        {"EditAccounte", [](ServerStore& store) -> QWidget* { return new EditAccounte(store); }},
        {"Compte", [](ServerStore& store) -> QWidget* { return new Compte(store); }},
        {"save", [](ServerStore& store) -> QWidget* { return new save(store); }},
        {"frmscript",
         [](ServerStore& store) -> QWidget* {
             // One set of generator windows is shared by every frmscript made, and outlives each
             // of them.
             static GeneratorWindows generators;
             return new frmscript(store, generators);
         }},
        {"Quete", [](ServerStore&) -> QWidget* { return new Quete(); }},
        {"gldblock", [](ServerStore&) -> QWidget* { return new gldblock(); }},
        {"frmlvlblock", [](ServerStore&) -> QWidget* { return new frmlvlblock(); }},
        {"frmMenuCustom", [](ServerStore&) -> QWidget* { return new frmMenuCustom(); }},
        {"frmEditClass", [](ServerStore& store) -> QWidget* { return new frmEditClass(store); }},
        {"editeurdearrow", [](ServerStore& store) -> QWidget* { return new editeurdearrow(store); }},
        {"Messages", [](ServerStore& store) -> QWidget* { return new Messages(store); }},
        {"frmhpedit", [](ServerStore& store) -> QWidget* { return new frmhpedit(store); }},
        {"frmMain", [](ServerStore& store) -> QWidget* { return startedOfflineEditor(store); }},
        {"frmMainItem", [](ServerStore& s) { return browserOn(s, "cmdLookItem", "frmMainItem", 2); }},
        {"frmMainItem-potion", [](ServerStore& s) { return browserOn(s, "cmdLookItem", "frmMainItem", 10); }},
        {"frmMainItem-sort", [](ServerStore& s) { return browserOn(s, "cmdLookItem", "frmMainItem", 14); }},
        {"frmMainItem-costume", [](ServerStore& s) { return browserOn(s, "cmdLookItem", "frmMainItem", 15); }},
        {"frmMainItem-script", [](ServerStore& s) { return browserOn(s, "cmdLookItem", "frmMainItem", 16); }},
        {"frmMainNPC", [](ServerStore& s) { return browserOn(s, "cmdLookNPC", "frmMainNPC", kDemoDragon); }},
        {"frmMainSort",
         [](ServerStore& s) { return browserOn(s, "cmdLookSort", "frmMainSort", kDemoSpellOfTwoCycles); }},
        {"frmMainShop", [](ServerStore& s) { return shopOn(s, 1, 0, 1); }},
        {"frmMainShop-autres", [](ServerStore& s) { return shopOn(s, 4, 5, 2); }},
        {"frmIndex", [](ServerStore& s) { return openedFromOfflineEditor(s, "cmdEditNPC", "frmIndex"); }},
        {"frmEditNPC", [](ServerStore& s) { return editorOn(s, "cmdEditNPC", "frmEditNPC", kDemoDragon); }},
        {"frmAbout", [](ServerStore& s) { return openedFromOfflineEditor(s, "MnuAbout", "frmAbout"); }},
        {"frmExporterItemHTML",
         [](ServerStore& s) { return openedFromOfflineEditor(s, "mnuExportObjetHTML", "frmExporterItemHTML"); }},
        {"frmAideExportItem",
         [](ServerStore& s) {
             // The help window is found only after its export window has been opened from the main
             // window.
             return exportHelp(s, "mnuExportObjetHTML", "frmExporterItemHTML", "frmAideExportItem");
         }},
        {"frmExporterNPCHTML",
         [](ServerStore& s) { return openedFromOfflineEditor(s, "mnuExportNPCHTML", "frmExporterNPCHTML"); }},
        {"frmAideExportNPC",
         [](ServerStore& s) { return exportHelp(s, "mnuExportNPCHTML", "frmExporterNPCHTML", "frmAideExportNPC"); }},
        {"frmExporterSortHTML",
         [](ServerStore& s) { return openedFromOfflineEditor(s, "mnuExportSortHTML", "frmExporterSortHTML"); }},
        {"frmAideExportSort",
         [](ServerStore& s) { return exportHelp(s, "mnuExportSortHTML", "frmExporterSortHTML", "frmAideExportSort"); }},
        {"frmVerification",
         [](ServerStore& s) { return openedFromOfflineEditor(s, "mnuVerifier", "frmVerification"); }},
        {"frmEditSort",
         [](ServerStore& s) { return editorOn(s, "cmdEditSort", "frmEditSort", kDemoSpellOfTwoCycles); }},
        {"frmEditItem", [](ServerStore& s) { return editorOn(s, "cmdEditItem", "frmEditItem", 2); }},
        {"frmEditItem-sort", [](ServerStore& s) { return editorOn(s, "cmdEditItem", "frmEditItem", 14); }},
        {"frmEditShop", [](ServerStore& s) { return shopEditorOn(s, 1, 1); }},
    };
    // The same vector is returned on every call, so callers share its entries.
    return windows;
}

}  // namespace vorkan::screenshots
