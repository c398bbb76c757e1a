/*
 * Runs the offline editor's start-up and routes between its windows. startUp loads the sheets, the
 * settings and the four record kinds, with a LoadProgress showing each load. Each kind's browser,
 * chooser and editor are reached through the kKindEntries table, indexed by the kind. The main
 * window hides while a browser or the chooser is up and comes back on the context's request or a
 * cancelled choice. Browsers, the chooser, About, the exports and the data check are created on
 * first use, kept in members and deleted by the destructor.
 */
#include "offline/windows/frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>

#include "offline/check/windows/frmVerification.h"
#include "offline/data/offline_data.h"
#include "offline/data/startup_settings.h"
#include "offline/data/windows/offline_context.h"
#include "offline/items/windows/frmEditItem.h"
#include "offline/items/windows/frmExporterItemHTML.h"
#include "offline/items/windows/frmMainItem.h"
#include "offline/npcs/windows/frmEditNPC.h"
#include "offline/npcs/windows/frmExporterNPCHTML.h"
#include "offline/npcs/windows/frmMainNPC.h"
#include "offline/shops/windows/frmEditShop.h"
#include "offline/shops/windows/frmMainShop.h"
#include "offline/spells/windows/frmEditSort.h"
#include "offline/spells/windows/frmExporterSortHTML.h"
#include "offline/spells/windows/frmMainSort.h"
#include "offline/windows/frmAbout.h"
#include "offline/windows/frmIndex.h"
#include "store/web_links.h"
#include "ui/fonts.h"
#include "ui/message_service.h"
#include "ui/plain_text.h"
#include "ui/text.h"
#include "ui/web_links.h"
#include "ui/windows.h"

#include "ui_frmMain.h"

namespace vorkan::offline {
namespace {

// The kinds' enum values serve as indexes into kKindEntries and browsers_.
constexpr std::size_t indexOf(RecordKind kind) {
    return static_cast<std::size_t>(kind);
}

// Instantiated once per window class to give KindEntry plain function pointers that can sit in the
// constexpr table.
template <class Browser>
RecordBrowser* createBrowser(OfflineContext& context) {
    return new Browser(context);
}

template <class Editor>
QWidget* createEditor(OfflineContext& context, std::int32_t number) {
    return new Editor(context, number);
}

// What the main window offers for each kind: its buttons, its reload entry,
// its browser and, when it has one, its editor.
struct KindEntry {
    RecordKind kind;
    // These are pointers to members of the generated form; the constructor applies them to ui_ to
    // reach that kind's button or action.
    QPushButton* Ui::frmMain::*look;
    QPushButton* Ui::frmMain::*edit;
    QAction* Ui::frmMain::*reload;
    RecordBrowser* (*browser)(OfflineContext&);
    QWidget* (*editor)(OfflineContext&, std::int32_t number);
};

constexpr KindEntry kKindEntries[] = {
    {RecordKind::Items, &Ui::frmMain::cmdLookItem, &Ui::frmMain::cmdEditItem, &Ui::frmMain::mnuReloadItem,
     createBrowser<frmMainItem>, createEditor<frmEditItem>},
    {RecordKind::Npcs, &Ui::frmMain::cmdLookNPC, &Ui::frmMain::cmdEditNPC, &Ui::frmMain::mnuReloadNPC,
     createBrowser<frmMainNPC>, createEditor<frmEditNPC>},
    {RecordKind::Spells, &Ui::frmMain::cmdLookSort, &Ui::frmMain::cmdEditSort, &Ui::frmMain::menuReloaddSort,
     createBrowser<frmMainSort>, createEditor<frmEditSort>},
    {RecordKind::Shops, &Ui::frmMain::cmdLookShop, &Ui::frmMain::cmdEditShop, &Ui::frmMain::mnuReloadShop,
     createBrowser<frmMainShop>, createEditor<frmEditShop>},
};

// The build fails if an entry is not at the index of its kind, or if a kind has no entry;
// entryOf's direct indexing depends on both.
static_assert([] {
    for (std::size_t i = 0; i < std::size(kKindEntries); ++i)
        if (indexOf(kKindEntries[i].kind) != i) return false;
    return std::size(kKindEntries) == kAllKinds.size();
}());

const KindEntry& entryOf(RecordKind kind) {
    return kKindEntries[indexOf(kind)];
}

// The browsers are created at start-up in this order, each checking its sheets.
constexpr RecordKind kCreationOrder[] = {RecordKind::Npcs, RecordKind::Items, RecordKind::Spells, RecordKind::Shops};

}  // namespace

// Shows a load on the status line and the progress bar, and lets the window
// system redraw and run its timers between records. Clicks and keys wait
// until the load ends, so that no command works on half-loaded records.
// The status line makes room for the bar and takes its place back after.
class frmMain::LoadProgress final : public LoadObserver {
public:
    // The status line is shortened to end kGap pixels before the bar: a line at x 10 and a bar at
    // x 400 give it a width of 383.
    explicit LoadProgress(frmMain& window) : window_(window) {
        window_.ui_->prgChargement->setValue(0);
        auto* line = window_.ui_->lblInformation;
        line->resize(window_.ui_->prgChargement->x() - kGap - line->x(), line->height());
        window_.ui_->prgChargement->show();
        // A reload from a browser runs while the status line is hidden.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sinceEvents_.start();
    }
    // Undoes the constructor's changes: the cursor, the bar, and then the status line back to its
    // fixed width of kStatusLineWidth.
    ~LoadProgress() override {
        QApplication::restoreOverrideCursor();
        window_.ui_->prgChargement->hide();
        auto* line = window_.ui_->lblInformation;
        line->resize(kStatusLineWidth, line->height());
    }

    void status(const std::string& text) override { window_.context_.showStatus(ui::fromUtf8(text)); }

    void pause(std::int32_t done, std::int32_t count) override {
        // The maximum is set before the value, so a value beyond the old maximum is not refused by
        // the bar.
        window_.ui_->prgChargement->setMaximum(count);
        window_.ui_->prgChargement->setValue(done);
        // Often enough for a smooth window, seldom enough not to slow the load.
        if (sinceEvents_.elapsed() < kEventPeriodMs && done < count) return;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceEvents_.restart();
    }

private:
    static constexpr qint64 kEventPeriodMs = 15;
    static constexpr int kGap = 7;
    static constexpr int kStatusLineWidth = 505;
    frmMain& window_;
    QElapsedTimer sinceEvents_;
};

frmMain::frmMain(OfflineContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), ui_(std::make_unique<Ui::frmMain>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::shrinkButtonFontsToFit({ui_->cmdLookItem, ui_->cmdLookNPC, ui_->cmdLookSort, ui_->cmdLookShop, ui_->cmdEditItem,
                                ui_->cmdEditNPC, ui_->cmdEditSort, ui_->cmdEditShop});
    // The bar stays hidden until a load's LoadProgress shows it.
    ui_->prgChargement->hide();

    connect(&context_, &OfflineContext::statusShown, this, &frmMain::showStatus);
    // The notices link in the status line opens the box listing all the warnings.
    connect(ui_->lblInformation, &QLabel::linkActivated, this, &frmMain::showNotices);
    connect(&context_, &OfflineContext::mainWindowRequested, this, &frmMain::show);
    connect(&context_, &OfflineContext::spellBrowserRequested, this, &frmMain::showSpellBrowser);
    connect(&context_, &OfflineContext::reloadRequested, this, &frmMain::reload);

    // Each table entry gets one set of connections, and each lambda captures its kind so the
    // shared slots know which kind to act on.
    for (const auto& entry : kKindEntries) {
        const auto kind = entry.kind;
        connect(ui_.get()->*entry.look, &QPushButton::clicked, this, [this, kind] { look(kind); });
        // The Editer button is connected only when the entry has an editor.
        if (entry.editor)
            connect(ui_.get()->*entry.edit, &QPushButton::clicked, this, [this, kind] { chooseRecord(kind); });
        connect(ui_.get()->*entry.reload, &QAction::triggered, this, [this, kind] { reload(kind); });
    }
    connect(ui_->mnuVerifier, &QAction::triggered, this, &frmMain::showDataCheck);
    connect(ui_->mnuQuitter, &QAction::triggered, this, [this] { context_.endProgram(); });
    connect(ui_->mnuExportObjetHTML, &QAction::triggered, this,
            [this] { showExport<frmExporterItemHTML>(itemExport_); });
    connect(ui_->mnuExportNPCHTML, &QAction::triggered, this, [this] { showExport<frmExporterNPCHTML>(npcExport_); });
    connect(ui_->mnuExportSortHTML, &QAction::triggered, this,
            [this] { showExport<frmExporterSortHTML>(spellExport_); });
    connect(ui_->mnuForum, &QAction::triggered, this, [this] { openWebLink(WebLink::Forum); });
    connect(ui_->MnuAbout, &QAction::triggered, this, &frmMain::showAbout);
    connect(ui_->menuReportBug, &QAction::triggered, this, [this] { openWebLink(WebLink::Site); });
}

// A pointer may still be null for a window that was never opened; delete does nothing on null.
frmMain::~frmMain() {
    // The other windows have no parent, so that hiding this one leaves them shown.
    for (auto& browser : browsers_) delete browser;
    delete chooser_;
    delete editor_;
    delete about_;
    delete itemExport_;
    delete npcExport_;
    delete spellExport_;
    delete dataCheck_;
}

bool frmMain::startUp() {
    auto& data = context_.data();
    // The spell browser's sheets are loaded first, and a failure stops start-up with false before
    // any setting is read.
    if (!context_.loadSheets(SheetUser::SpellBrowser)) return false;

    data.settings = readSettings(context_.store());
    data.spriteWidth = kSpriteWidth;
    data.spriteHeight = spriteHeightFor(data.settings.spriteSize, data.spriteHeight);
    data.resetRecords();

    // Browsers are built in kCreationOrder before any record is loaded. The first one that cannot
    // load its sheets ends start-up with false, and the window is never shown.
    for (const auto kind : kCreationOrder) {
        if (!browser(kind)) return false;
    }

    // The window is shown before the loads so that the status line and the progress bar can be
    // seen.
    show();
    auto notices = settingsNotices(data.settings);
    for (const auto kind : kAllKinds) {
        const auto& texts = textsOf(kind);
        context_.showStatus(ui::fromUtf8(texts.reading));
        const auto report = load(kind);
        // Notices gather across the kinds after the settings' own. Only the Shops step passes
        // them, so its status carries every warning of the start-up, while earlier steps show only
        // their loaded text.
        notices.insert(notices.end(), report.notices.begin(), report.notices.end());
        const bool last = kind == RecordKind::Shops;
        showLoadStatus(ui::fromUtf8(texts.loaded), last ? notices : std::vector<std::string>{});
    }
    return true;
}

void frmMain::showStatus(const QString& text) {
    // Plain text, so a record name containing markup shows as typed; when there are notices,
    // showLoadStatus switches the label to rich text afterwards.
    ui_->lblInformation->setTextFormat(Qt::PlainText);
    ui_->lblInformation->setText(text);
    ui_->lblInformation->setToolTip(ui::plainToolTip(text));
}

void frmMain::showLoadStatus(const QString& text, const std::vector<std::string>& notices) {
    // notices_ is replaced at every load status, so the link always shows the warnings of the last
    // load.
    notices_.clear();
    for (const auto& notice : notices) notices_.append(ui::fromUtf8(notice));
    if (notices_.isEmpty()) {
        context_.showStatus(text);
        return;
    }
    const auto summary = ui::fromUtf8(noticesSummary(notices));
    // The plain status goes out first. Then the label is replaced by the same text with the
    // summary as a link, and both parts are HTML-escaped so that record text cannot turn into
    // markup.
    context_.showStatus(QStringLiteral("%1 - %2").arg(text, summary));
    // Every warning stays readable: in the tooltip, and in a box behind the link.
    ui_->lblInformation->setTextFormat(Qt::RichText);
    ui_->lblInformation->setText(
        QStringLiteral("%1 - <a href=\"avertissements\">%2</a>").arg(text.toHtmlEscaped(), summary.toHtmlEscaped()));
    ui_->lblInformation->setToolTip(ui::plainToolTip(notices_.join(QLatin1Char('\n'))));
}

void frmMain::showNotices() {
    ui::warn(this, QStringLiteral("Avertissements du dernier chargement :\n\n") + notices_.join(QLatin1Char('\n')),
             QStringLiteral("Avertissements"));
}

void frmMain::closeEvent(QCloseEvent* event) {
    // The sheets are released before the program ends, and the close is accepted in every case.
    context_.releaseSheets();
    event->accept();
    context_.endProgram();
}

RecordBrowser* frmMain::browser(RecordKind kind) {
    auto& slot = browsers_[indexOf(kind)];
    // Each browser is built once per kind and cached. A failed sheet load leaves the slot null, so
    // the next request tries again.
    if (slot) return slot;
    if (!context_.loadSheets(browserSheetsOf(kind))) return nullptr;
    slot = entryOf(kind).browser(context_);
    return slot;
}

RecordBrowser* frmMain::look(RecordKind kind) {
    auto* shown = browser(kind);
    if (!shown) return nullptr;
    shown->show();
    // The main window hides while the browser is up, and the list is filled on every look so that
    // records reloaded since the last one are shown.
    hide();
    shown->fillList();
    return shown;
}

void frmMain::showSpellBrowser(std::int64_t spell) {
    auto* spells = look(RecordKind::Spells);
    // selectRecord returns false for a record that is not in the list: spell 250 with 200 spells
    // leaves the browser open and reports that the list goes from 1 to 200.
    if (!spells || spells->selectRecord(spell)) return;
    const auto count = countOf(context_.data(), RecordKind::Spells);
    context_.showStatus(
        QStringLiteral("Le sort %1 n'existe pas : la liste des sorts va de 1 à %2").arg(spell).arg(count));
}

void frmMain::showRecord(RecordKind kind, std::int64_t record) {
    auto* shown = look(kind);
    if (!shown || shown->selectRecord(record)) return;
    context_.showStatus(QStringLiteral("L'enregistrement %1 n'est pas dans la liste, qui va de 1 à %2")
                            .arg(record)
                            .arg(countOf(context_.data(), kind)));
}

void frmMain::showShopSlot(std::int64_t shop, int shelf, int slot) {
    showRecord(RecordKind::Shops, shop);
    auto* shops = qobject_cast<frmMainShop*>(browser(RecordKind::Shops));
    // The slot is shown only if the shop really got selected; a shop outside the list leaves just
    // the status message.
    if (shops && shops->selectedRecord() == shop) {
        shops->showSlot({static_cast<std::size_t>(shelf), static_cast<std::size_t>(slot)});
    }
}

LoadReport frmMain::load(RecordKind kind) {
    // The progress object lives exactly as long as the load, so its destructor restores the cursor
    // and the status line when loadKind returns or throws.
    LoadProgress progress(*this);
    return loadKind(context_.store(), context_.data(), kind, progress);
}

void frmMain::reload(RecordKind kind) {
    const auto report = load(kind);
    // Only this kind's notices are shown, and they replace those of the start-up.
    showLoadStatus(ui::fromUtf8(textsOf(kind).updated), report.notices);
}

void frmMain::chooseRecord(RecordKind kind) {
    // The chooser is created once and its signals connected once; a cancel shows the main window
    // again.
    if (!chooser_) {
        chooser_ = new frmIndex(context_);
        connect(chooser_, &frmIndex::editRequested, this, &frmMain::openEditor);
        connect(chooser_, &frmIndex::cancelled, this, &frmMain::show);
    }
    chooser_->chooseFrom(kind);
    hide();
}

void frmMain::openEditor(RecordKind kind, std::int32_t number) {
    // Each editor is created afresh for its record and discards itself when it closes.
    editor_ = entryOf(kind).editor(context_, number);
    editor_->show();
}

template <class Window>
void frmMain::showExport(QPointer<frmExporterHTML>& window) {
    // Created at its first opening, with the list of the records as loaded then.
    if (!window) window = new Window(context_);
    window->show();
    // Raise brings a window that is already shown to the front.
    window->raise();
}

void frmMain::showDataCheck() {
    // Each opening checks again: the records and the folder may have changed.
    if (dataCheck_) dataCheck_->checkAgain();
    // A new window is built by this factory, with its record and shop-slot requests routed to
    // showRecord and showShopSlot.
    ui::openSingle(dataCheck_, [this] {
        auto* window = new frmVerification(context_);
        connect(window, &frmVerification::recordRequested, this, &frmMain::showRecord);
        connect(window, &frmVerification::shopSlotRequested, this, &frmMain::showShopSlot);
        return window;
    });
}

void frmMain::showAbout() {
    // The About box is created at the first request and then reused, since Fermer only hides it.
    if (!about_) about_ = new frmAbout();
    about_->show();
    about_->raise();
}

// A link without an address says so on the status line instead of opening
// a dead page.
void frmMain::openWebLink(WebLink link) {
    const std::string address = webLinkAddress(context_.store(), link);
    if (address.empty()) {
        context_.showStatus(ui::fromUtf8(missingWebLinkMessage(link)));
        return;
    }
    ui::openWebAddress(address);
}

}  // namespace vorkan::offline
