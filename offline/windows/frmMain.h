#pragma once
// The offline editor's main window: it loads every record at start-up with
// progress on its status line, then opens the four browsers and the record
// chooser, carries the reload, export, help and quit menus, and answers the other
// windows' requests made through the context.
#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>

#include "offline/data/record_kinds.h"
#include "offline/data/record_loading.h"

namespace Ui {
class frmMain;
}

namespace vorkan {
enum class WebLink;
}

namespace vorkan::offline {

class OfflineContext;
class RecordBrowser;
class frmAbout;
class frmExporterHTML;
class frmIndex;
class frmVerification;

class frmMain final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmMain(OfflineContext& context, QWidget* parent = nullptr);
    ~frmMain() override;

    // Checks the sheets, reads the counts, creates the browsers hidden, then
    // shows the window and loads every record. False when a sheet is missing
    // and the program ends.
    bool startUp();

    // The kind's browser, created (after its sheet checks) on first use;
    // nullptr when a sheet is missing and the program ends.
    RecordBrowser* browser(RecordKind kind);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    class LoadProgress;

    void showStatus(const QString& text);
    // The status text of a load, with its warnings named after it.
    void showLoadStatus(const QString& text, const std::vector<std::string>& notices);
    // Every warning of the last load, in a box.
    void showNotices();
    // Shows the kind's browser in place of the main window and lists its records.
    RecordBrowser* look(RecordKind kind);
    void showSpellBrowser(std::int64_t spell);
    // The kind's browser on a record that the data check names.
    void showRecord(RecordKind kind, std::int64_t record);
    // The shop browser on the shelf and slot of a shop that the data check names.
    void showShopSlot(std::int64_t shop, int shelf, int slot);

    LoadReport load(RecordKind kind);
    void reload(RecordKind kind);

    void chooseRecord(RecordKind kind);
    void openEditor(RecordKind kind, std::int32_t number);
    void showAbout();
    // The export window of a kind, created at its first opening.
    template <class Window>
    void showExport(QPointer<frmExporterHTML>& window);
    void showDataCheck();
    void openWebLink(WebLink link);

    OfflineContext& context_;
    std::unique_ptr<Ui::frmMain> ui_;
    std::array<QPointer<RecordBrowser>, std::size(kAllKinds)> browsers_;
    QPointer<frmIndex> chooser_;
    QPointer<QWidget> editor_;
    QPointer<frmAbout> about_;
    QStringList notices_;
    QPointer<frmExporterHTML> itemExport_;
    QPointer<frmExporterHTML> npcExport_;
    QPointer<frmExporterHTML> spellExport_;
    QPointer<frmVerification> dataCheck_;
};

}  // namespace vorkan::offline
