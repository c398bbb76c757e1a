/*
 * The offline editor's main window, sharing OfflineData with the browsers and the chooser it
 * creates. startUp checks the sheets, reads the settings and creates the four browsers. It then
 * loads items, NPCs, spells and shops in that order, each load through a LoadProgress that drives
 * the progress bar and the status line. Browsers and the chooser are created on first need, kept
 * in QPointer slots and wired back to this window's reload, return and quit handlers. Opening one
 * hides this window, and every status message also goes out through statusShown.
 */
#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>

#include "frmAbout.h"
#include "frmIndex.h"
#include "frmMainItem.h"
#include "frmMainNPC.h"
#include "frmMainShop.h"
#include "frmMainSort.h"
#include "offline_data.h"
#include "settings.h"
#include "store/web_links.h"
#include "ui/fonts.h"
#include "ui/pictures.h"
#include "ui/text.h"
#include "ui/web_links.h"
#include "ui/windows.h"
#include "ui_frmMain.h"

namespace vorkan::offline {
namespace {

// The order in which startUp loads the kinds; Shops comes last, and only its status carries the
// gathered notices.
constexpr RecordKind kLoadOrder[] = {RecordKind::Items, RecordKind::Npcs, RecordKind::Spells, RecordKind::Shops};

QString statusText(std::string_view utf8) {
    // Uses an explicit length, since the view need not end in a NUL.
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

}  // namespace

// Shows a load on the status line and the progress bar, and lets the window
// system redraw and run its timers between records. Clicks and keys wait
// until the load ends, so that no command works on half-loaded records.
class frmMain::LoadProgress final : public LoadObserver {
public:
    explicit LoadProgress(frmMain& window) : window_(window) {
        // The bar is reset and shown for this load; the destructor hides it again however load()
        // returns.
        window_.ui_->prgChargement->setValue(0);
        window_.ui_->prgChargement->show();
        // A reload from a browser runs while the status line is hidden.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        sinceEvents_.start();
    }
    ~LoadProgress() override {
        QApplication::restoreOverrideCursor();
        window_.ui_->prgChargement->hide();
    }

    void status(const std::string& text) override { window_.showStatus(statusText(text)); }

    void pause(std::int32_t done, std::int32_t count) override {
        window_.ui_->prgChargement->setMaximum(count);
        window_.ui_->prgChargement->setValue(done);
        // Often enough for a smooth window, seldom enough not to slow the load.
        if (sinceEvents_.elapsed() < kEventPeriodMs && done < count) return;
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        sinceEvents_.restart();
    }

private:
    static constexpr qint64 kEventPeriodMs = 15;
    frmMain& window_;
    QElapsedTimer sinceEvents_;
};

frmMain::frmMain(ServerStore& store, OfflineData& data, ProgramEnd endProgram, QWidget* parent)
    : QMainWindow(parent),
      store_(store),
      data_(data),
      endProgram_(std::move(endProgram)),
      ui_(std::make_unique<Ui::frmMain>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::shrinkButtonFontsToFit({ui_->cmdLookItem, ui_->cmdLookNPC, ui_->cmdLookSort, ui_->cmdLookShop,
                                ui_->cmdEditItem, ui_->cmdEditNPC, ui_->cmdEditSort, ui_->cmdEditShop});
    // The bar shows only while a LoadProgress is alive.
    ui_->prgChargement->hide();

    connect(ui_->cmdLookItem, &QPushButton::clicked, this, [this] { look(RecordKind::Items); });
    connect(ui_->cmdLookNPC, &QPushButton::clicked, this, [this] { look(RecordKind::Npcs); });
    connect(ui_->cmdLookSort, &QPushButton::clicked, this, [this] { look(RecordKind::Spells); });
    connect(ui_->cmdLookShop, &QPushButton::clicked, this, [this] { look(RecordKind::Shops); });
    // true picks the NPC list in the chooser, false the spell list.
    connect(ui_->cmdEditNPC, &QPushButton::clicked, this, [this] { chooseRecord(true); });
    connect(ui_->cmdEditSort, &QPushButton::clicked, this, [this] { chooseRecord(false); });

    connect(ui_->mnuReloadItem, &QAction::triggered, this, [this] { reload(RecordKind::Items); });
    connect(ui_->mnuReloadNPC, &QAction::triggered, this, [this] { reload(RecordKind::Npcs); });
    connect(ui_->menuReloaddSort, &QAction::triggered, this, [this] { reload(RecordKind::Spells); });
    connect(ui_->mnuReloadShop, &QAction::triggered, this, [this] { reload(RecordKind::Shops); });
    connect(ui_->mnuQuitter, &QAction::triggered, this, &frmMain::quit);
    connect(ui_->mnuForum, &QAction::triggered, this, [this] { openWebLink(WebLink::Forum); });
    connect(ui_->MnuAbout, &QAction::triggered, this, &frmMain::showAbout);
    connect(ui_->menuReportBug, &QAction::triggered, this, [this] { openWebLink(WebLink::Site); });
}

frmMain::~frmMain() {
    // The other windows have no parent, so that hiding this one leaves them shown.
    delete itemBrowser_;
    delete npcBrowser_;
    delete spellBrowser_;
    delete shopBrowser_;
    delete chooser_;
    delete about_;
}

bool frmMain::startUp() {
    if (!passSheetChecks(store_, SheetUser::SpellBrowser, endProgram_)) return false;
    spellSheet_ = ui::loadSheet(store_, "GFX/Spells.bmp");

    data_.settings = readSettings(store_);
    data_.spriteWidth = kSpriteWidth;
    data_.spriteHeight = spriteHeightFor(data_.settings.spriteSize, data_.spriteHeight);
    data_.resetRecords();

    // All four browsers are made before the window shows; each passes its own sheet check, and the
    // first to fail stops start-up with false.
    if (!browser(npcBrowser_, SheetUser::NpcBrowser, RecordKind::Npcs) ||
        !browser(itemBrowser_, SheetUser::ItemBrowser, RecordKind::Items) ||
        !browser(spellBrowser_, SheetUser::SpellBrowser, RecordKind::Spells) ||
        !browser(shopBrowser_, SheetUser::ShopBrowser, RecordKind::Shops)) {
        return false;
    }

    show();
    // A copy of the settings' notices, so that the notices gathered from every kind are added to
    // it without changing the settings.
    auto notices = data_.settings.notices;
    for (const auto kind : kLoadOrder) {
        const auto& texts = textsOf(kind);
        showStatus(statusText(texts.reading));
        const auto report = load(kind);
        notices.insert(notices.end(), report.notices.begin(), report.notices.end());
        const bool last = kind == RecordKind::Shops;
        // Only the last status carries the notices; each earlier kind shows its plain loaded text,
        // which the next kind's reading text then replaces.
        showStatus(last ? ui::fromUtf8(withNotices(texts.loaded, notices)) : statusText(texts.loaded));
    }
    return true;
}

void frmMain::showStatus(const QString& text) {
    ui_->lblInformation->setText(text);
    ui_->lblInformation->setToolTip(text);
    emit statusShown(text);
}

void frmMain::closeEvent(QCloseEvent* event) {
    spellSheet_ = QImage();
    event->accept();
    endProgram_();
}

template <class Browser>
Browser* frmMain::browser(QPointer<Browser>& slot, SheetUser sheets, RecordKind kind) {
    // A slot that still holds a live browser returns it; a deleted one reads null, and a new
    // browser is made.
    if (slot) return slot;
    // When a sheet check fails, nothing is created and callers get null; look() then does nothing.
    if (!passSheetChecks(store_, sheets, endProgram_)) return nullptr;
    slot = new Browser();
    connectBrowser(slot, kind);
    return slot;
}

void frmMain::connectBrowser(RecordBrowser* browser, RecordKind kind) {
    connect(browser, &RecordBrowser::reloadRequested, this, [this, kind] { reload(kind); });
    connect(browser, &RecordBrowser::returnRequested, this, [this, browser] {
        show();
        browser->hide();
    });
    connect(browser, &RecordBrowser::quitRequested, this, &frmMain::quit);
    // This window was hidden when the browser opened, so it comes back when the browser is closed
    // for good.
    connect(browser, &RecordBrowser::closedForGood, this, &frmMain::show);
}

RecordBrowser* frmMain::browserOf(RecordKind kind) {
    switch (kind) {
        case RecordKind::Items: return browser(itemBrowser_, SheetUser::ItemBrowser, kind);
        case RecordKind::Npcs: return browser(npcBrowser_, SheetUser::NpcBrowser, kind);
        case RecordKind::Spells: return browser(spellBrowser_, SheetUser::SpellBrowser, kind);
        case RecordKind::Shops: break;
    }
    // Shops, and any value outside the four kinds, end up here, so the function always returns;
    // rowsOf and load follow the same pattern.
    return browser(shopBrowser_, SheetUser::ShopBrowser, kind);
}

QStringList frmMain::rowsOf(RecordKind kind) const {
    const auto& counts = data_.settings.counts;
    switch (kind) {
        case RecordKind::Items: return recordRows(data_.items, counts.items);
        case RecordKind::Npcs: return recordRows(data_.npcs, counts.npcs);
        case RecordKind::Spells: return recordRows(data_.spells, counts.spells);
        case RecordKind::Shops: break;
    }
    return recordRows(data_.shops, counts.shops);
}

void frmMain::look(RecordKind kind) {
    auto* shown = browserOf(kind);
    if (!shown) return;
    shown->show();
    hide();
    // The rows are taken from the loaded records each time, so a reload shows in the list at the
    // next look.
    const auto rows = rowsOf(kind);
    shown->showLines(rows);
    // An empty list leaves the status as it was; otherwise, 250 rows pass done = count = 250 to
    // progressText.
    if (!rows.isEmpty()) {
        const auto count = static_cast<std::int32_t>(rows.size());
        showStatus(ui::fromUtf8(progressText(textsOf(kind).listing, count, count)));
    }
}

LoadReport frmMain::load(RecordKind kind) {
    // progress lives for the whole load, so the wait cursor and the bar last until loadRecords
    // returns.
    LoadProgress progress(*this);
    const auto& counts = data_.settings.counts;
    switch (kind) {
        case RecordKind::Items: return loadRecords(store_, data_.items, counts.items, progress);
        case RecordKind::Npcs: return loadRecords(store_, data_.npcs, counts.npcs, progress);
        case RecordKind::Spells: return loadRecords(store_, data_.spells, counts.spells, progress);
        case RecordKind::Shops: break;
    }
    return loadRecords(store_, data_.shops, counts.shops, progress);
}

void frmMain::reload(RecordKind kind) {
    // Unlike start-up, a reload shows only its own notices, with the kind's updated text.
    const auto report = load(kind);
    showStatus(ui::fromUtf8(withNotices(textsOf(kind).updated, report.notices)));
}

void frmMain::chooseRecord(bool npc) {
    // Exactly one flag is set, and frmIndex reads it when it shows.
    data_.editNpc = npc;
    data_.editSort = !npc;
    // The chooser is made once and reused; its showEvent refills the list for whichever flag is
    // set now.
    if (!chooser_) {
        chooser_ = new frmIndex(data_);
        connect(chooser_, &frmIndex::editRequested, this, &frmMain::openChosenEditor);
        connect(chooser_, &frmIndex::cancelled, this, &frmMain::show);
    }
    chooser_->show();
    hide();
}

void frmMain::openChosenEditor() {
    // The record editors are not part of this version: say so and come back.
    const auto number = QString::number(data_.currentRecord);
    showStatus(data_.editNpc ? QStringLiteral("NPC %1 choisi : l'éditeur de NPC n'est pas encore disponible").arg(number)
                             : QStringLiteral("Sort %1 choisi : l'éditeur de sorts n'est pas encore disponible").arg(number));
    // The flags and the record are reset so that nothing from this choice carries over to the
    // next.
    data_.editNpc = false;
    data_.editSort = false;
    data_.currentRecord = 0;
    show();
}

void frmMain::showAbout() {
    // One About window is made and reused; raise brings it to the front when it is already open
    // behind others.
    if (!about_) about_ = new frmAbout();
    about_->show();
    about_->raise();
}

// A link without an address says so on the status line instead of opening
// a dead page.
void frmMain::openWebLink(WebLink link) {
    const std::string address = webLinkAddress(store_, link);
    if (address.empty()) {
        showStatus(ui::fromUtf8(missingWebLinkMessage(link)));
        return;
    }
    ui::openWebAddress(address);
}

void frmMain::quit() {
    endProgram_();
}

}  // namespace vorkan::offline
