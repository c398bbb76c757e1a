#include "frmMain.h"

#include <QApplication>
#include <QCloseEvent>
#include <QElapsedTimer>

#include "frmAbout.h"
#include "frmEditSort.h"
#include "frmIndex.h"
#include "frmMainItem.h"
#include "frmMainNPC.h"
#include "frmMainShop.h"
#include "frmMainSort.h"
#include "offline_context.h"
#include "offline_data.h"
#include "settings.h"
#include "ui/text.h"
#include "ui_frmMain.h"
#include "web_address.h"
#include "web_links.h"
#include "window_support.h"

namespace vorkan::offline {
namespace {

QString statusText(std::string_view utf8) {
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

std::size_t indexOf(RecordKind kind) {
    return static_cast<std::size_t>(kind);
}

// The window class of each kind's browser.
RecordBrowser* createBrowser(OfflineContext& context, RecordKind kind) {
    switch (kind) {
        case RecordKind::Items: return new frmMainItem(context);
        case RecordKind::Npcs: return new frmMainNPC(context);
        case RecordKind::Spells: return new frmMainSort(context);
        case RecordKind::Shops: break;
    }
    return new frmMainShop(context);
}

// The browsers are created at start-up in this order, each checking its sheets.
constexpr RecordKind kCreationOrder[] = {RecordKind::Npcs, RecordKind::Items, RecordKind::Spells, RecordKind::Shops};

}  // namespace

// Shows a load on the status line and the progress bar, and lets the window
// system redraw and run its timers between records. Clicks and keys wait
// until the load ends, so that no command works on half-loaded records.
class frmMain::LoadProgress final : public LoadObserver {
public:
    explicit LoadProgress(frmMain& window) : window_(window) {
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

    void status(const std::string& text) override { window_.context_.showStatus(statusText(text)); }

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

frmMain::frmMain(OfflineContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), ui_(std::make_unique<Ui::frmMain>()) {
    ui_->setupUi(this);
    makeFixedWindow(this);
    ui_->prgChargement->hide();

    connect(&context_, &OfflineContext::statusShown, this, &frmMain::showStatus);
    connect(&context_, &OfflineContext::mainWindowRequested, this, &frmMain::show);
    connect(&context_, &OfflineContext::spellBrowserRequested, this, &frmMain::showSpellBrowser);
    connect(&context_, &OfflineContext::reloadRequested, this, &frmMain::reload);

    connect(ui_->cmdLookItem, &QPushButton::clicked, this, [this] { look(RecordKind::Items); });
    connect(ui_->cmdLookNPC, &QPushButton::clicked, this, [this] { look(RecordKind::Npcs); });
    connect(ui_->cmdLookSort, &QPushButton::clicked, this, [this] { look(RecordKind::Spells); });
    connect(ui_->cmdLookShop, &QPushButton::clicked, this, [this] { look(RecordKind::Shops); });
    connect(ui_->cmdEditNPC, &QPushButton::clicked, this, [this] { chooseRecord(true); });
    connect(ui_->cmdEditSort, &QPushButton::clicked, this, [this] { chooseRecord(false); });

    connect(ui_->mnuReloadItem, &QAction::triggered, this, [this] { reload(RecordKind::Items); });
    connect(ui_->mnuReloadNPC, &QAction::triggered, this, [this] { reload(RecordKind::Npcs); });
    connect(ui_->menuReloaddSort, &QAction::triggered, this, [this] { reload(RecordKind::Spells); });
    connect(ui_->mnuReloadShop, &QAction::triggered, this, [this] { reload(RecordKind::Shops); });
    connect(ui_->mnuQuitter, &QAction::triggered, this, [this] { context_.endProgram(); });
    connect(ui_->mnuForum, &QAction::triggered, this, [] { openWebAddress(kEngineForum); });
    connect(ui_->MnuAbout, &QAction::triggered, this, &frmMain::showAbout);
    connect(ui_->menuReportBug, &QAction::triggered, this, [] { openWebAddress(kEngineWebSite); });
}

frmMain::~frmMain() {
    // The other windows have no parent, so that hiding this one leaves them shown.
    for (auto& browser : browsers_) delete browser;
    delete chooser_;
    delete about_;
}

bool frmMain::startUp() {
    auto& data = context_.data();
    if (!context_.loadSheets(SheetUser::SpellBrowser)) return false;

    data.settings = readSettings(context_.store());
    data.spriteWidth = kSpriteWidth;
    data.spriteHeight = spriteHeightFor(data.settings.spriteSize, data.spriteHeight);
    data.resetRecords();

    for (const auto kind : kCreationOrder) {
        if (!browser(kind)) return false;
    }

    show();
    auto notices = data.settings.notices;
    for (const auto kind : kAllKinds) {
        const auto& texts = textsOf(kind);
        context_.showStatus(statusText(texts.reading));
        const auto report = load(kind);
        notices.insert(notices.end(), report.notices.begin(), report.notices.end());
        const bool last = kind == RecordKind::Shops;
        context_.showStatus(last ? ui::fromUtf8(withNotices(texts.loaded, notices)) : statusText(texts.loaded));
    }
    return true;
}

void frmMain::showStatus(const QString& text) {
    ui_->lblInformation->setText(text);
    ui_->lblInformation->setToolTip(text);
}

void frmMain::closeEvent(QCloseEvent* event) {
    context_.releaseSheets();
    event->accept();
    context_.endProgram();
}

RecordBrowser* frmMain::browser(RecordKind kind) {
    auto& slot = browsers_[indexOf(kind)];
    if (slot) return slot;
    if (!context_.loadSheets(browserSheetsOf(kind))) return nullptr;
    slot = createBrowser(context_, kind);
    return slot;
}

RecordBrowser* frmMain::look(RecordKind kind) {
    auto* shown = browser(kind);
    if (!shown) return nullptr;
    shown->show();
    hide();
    shown->fillList();
    return shown;
}

void frmMain::showSpellBrowser(std::int64_t spell) {
    auto* spells = look(RecordKind::Spells);
    if (!spells || spells->selectRecord(spell)) return;
    const auto count = countOf(context_.data(), RecordKind::Spells);
    context_.showStatus(QStringLiteral("Le sort %1 n'existe pas : la liste des sorts va de 1 à %2").arg(spell).arg(count));
}

LoadReport frmMain::load(RecordKind kind) {
    LoadProgress progress(*this);
    return loadKind(context_.store(), context_.data(), kind, progress);
}

void frmMain::reload(RecordKind kind) {
    const auto report = load(kind);
    context_.showStatus(ui::fromUtf8(withNotices(textsOf(kind).updated, report.notices)));
}

void frmMain::chooseRecord(bool npc) {
    auto& data = context_.data();
    data.editNpc = npc;
    data.editSort = !npc;
    if (!chooser_) {
        chooser_ = new frmIndex(context_);
        connect(chooser_, &frmIndex::editRequested, this, &frmMain::openChosenEditor);
        connect(chooser_, &frmIndex::cancelled, this, &frmMain::show);
    }
    chooser_->show();
    hide();
}

void frmMain::openChosenEditor() {
    auto& data = context_.data();
    if (data.editSort) {
        // Created afresh at each opening; it closes itself and asks for this window.
        (new frmEditSort(context_))->show();
        return;
    }
    // The NPC editor is not part of this version: say so and come back.
    context_.showStatus(
        QStringLiteral("NPC %1 choisi : l'éditeur de NPC n'est pas encore disponible").arg(data.currentRecord));
    data.editNpc = false;
    data.currentRecord = 0;
    show();
}

void frmMain::showAbout() {
    if (!about_) about_ = new frmAbout();
    about_->show();
    about_->raise();
}

}  // namespace vorkan::offline
