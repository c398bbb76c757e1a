#pragma once
// The offline editor's main window: it loads every record at start-up with
// progress on its status line, then opens the four browsers and the record
// chooser, and carries the reload, help and quit menus.
#include <QImage>
#include <QMainWindow>
#include <QPointer>
#include <memory>

#include "record_loading.h"
#include "window_support.h"

namespace Ui {
class frmMain;
}

namespace vorkan {
class ServerStore;
enum class WebLink;
}

namespace vorkan::offline {

struct OfflineData;
class RecordBrowser;
class frmAbout;
class frmIndex;
class frmMainItem;
class frmMainNPC;
class frmMainShop;
class frmMainSort;

class frmMain final : public QMainWindow {
    Q_OBJECT

public:
    frmMain(ServerStore& store, OfflineData& data, ProgramEnd endProgram, QWidget* parent = nullptr);
    ~frmMain() override;

    // Checks the sheets, reads the counts, creates the browsers hidden, then
    // shows the window and loads every record. False when a sheet is missing
    // and the program ends.
    bool startUp();

    // The status line.
    void showStatus(const QString& text);

    // The spell sheet, held once for the whole program.
    const QImage& spellSheet() const { return spellSheet_; }

signals:
    void statusShown(const QString& text);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class LoadProgress;

    template <class Browser>
    Browser* browser(QPointer<Browser>& slot, SheetUser sheets, RecordKind kind);
    void connectBrowser(RecordBrowser* browser, RecordKind kind);
    // Shows the kind's browser in place of the main window and lists its records.
    void look(RecordKind kind);
    RecordBrowser* browserOf(RecordKind kind);
    QStringList rowsOf(RecordKind kind) const;

    LoadReport load(RecordKind kind);
    void reload(RecordKind kind);
    void showFrom(QWidget* window);

    void chooseRecord(bool npc);
    void openChosenEditor();
    void showAbout();
    void openWebLink(WebLink link);
    void quit();

    ServerStore& store_;
    OfflineData& data_;
    ProgramEnd endProgram_;
    std::unique_ptr<Ui::frmMain> ui_;
    QImage spellSheet_;
    QPointer<frmMainItem> itemBrowser_;
    QPointer<frmMainNPC> npcBrowser_;
    QPointer<frmMainSort> spellBrowser_;
    QPointer<frmMainShop> shopBrowser_;
    QPointer<frmIndex> chooser_;
    QPointer<frmAbout> about_;
};

}  // namespace vorkan::offline
