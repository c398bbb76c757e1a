/*
 * The shop browser's window. The constructor gathers the form's cell, name, quantity and frame
 * controls into arrays by name. A timer then redraws the current shelf's grid while the window is
 * shown. showRecord and changeTab set shop_ or tab_ and redraw. Left clicks on cells pass through
 * eventFilter to clickCell, which moves the tab's red frame and fills that tab's given-item labels
 * and the preview cell. drawn_ and tips_ remember what each cell last showed, so only changes
 * reach the labels. icons_ keeps one picture per icon number.
 */
#include "offline/shops/windows/frmMainShop.h"

#include <QFrame>
#include <QLabel>
#include <QMouseEvent>

#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"
#include "offline/shops/shop_details.h"
#include "ui/plain_text.h"
#include "ui/text.h"

#include "ui_frmMainShop.h"

namespace vorkan::offline {
namespace {

// The cells are checked for changes this often, as the shelves may be reloaded meanwhile.
constexpr int kRedrawMs = 50;
// The red frame stands this far (10 twips) up and left of the cell it frames.
constexpr int kFrameMargin = 1;

// Looks up the children named "<name>_<i>" for i from 0 to N - 1, so "picItem" with i = 3 gives
// "picItem_3". A name with no such child leaves nullptr in its place.
template <class Widget, std::size_t N>
std::array<Widget*, N> controlArray(const QWidget& window, const char* name) {
    std::array<Widget*, N> controls{};
    for (std::size_t i = 0; i < N; ++i) {
        controls[i] = window.findChild<Widget*>(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
    }
    return controls;
}

}  // namespace

frmMainShop::frmMainShop(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Shops, parent),
      ui_(std::make_unique<Ui::frmMainShop>()),
      labels_((ui_->setupUi(this), *this)) {
    attachList(ui_->lstShop, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    // The array holds one label more than the grid has cells. clickCell and clearGiven use
    // cells_[kShopPreviewCell] as the preview of the given item.
    cells_ = controlArray<QLabel, kShopCells + 1>(*this, "picItem");
    givenNames_ = controlArray<QLabel, records::kShelves>(*this, "lblNomObjet");
    givenQuantities_ = controlArray<QLabel, records::kShelves>(*this, "lblQuantite");
    selectionFrames_ = controlArray<QFrame, records::kShelves>(*this, "shpSelect");
    for (auto* frame : selectionFrames_) frame->hide();
    // Every label in cells_ is watched, including the preview cell, whose clicks clickCell
    // ignores.
    for (auto* cell : cells_) cell->installEventFilter(this);
    // The first tab is chosen before the signal is connected, so changeTab does not run for it,
    // and tab_ already starts at 0.
    ui_->tabShop->setCurrentIndex(0);
    connect(ui_->tabShop, &QTabWidget::currentChanged, this, &frmMainShop::changeTab);
    tmrMajItemPic_.setInterval(kRedrawMs);
    // The timer only starts in showEvent.
    connect(&tmrMajItemPic_, &QTimer::timeout, this, &frmMainShop::redrawGrid);
}

frmMainShop::~frmMainShop() = default;

// tab_ is used unchecked as the index into Rayons.
const records::ShopShelf& frmMainShop::shelf() const {
    return recordOrBlank(recordsOf<records::ShopRecord>(context().data()), shop_)
        .Rayons[static_cast<std::size_t>(tab_)];
}

// An empty icon clears the cell. Otherwise the picture is cut from the Items sheet the first time
// the number is seen, and it is reused from icons_ afterwards.
void frmMainShop::drawIcon(QLabel* cell, std::optional<std::int32_t> icon) {
    if (!icon) {
        cell->clear();
        return;
    }
    auto found = icons_.find(*icon);
    if (found == icons_.end()) found = icons_.insert(*icon, itemIconPicture(context().sheet(SheetFile::Items), *icon));
    cell->setPixmap(*found);
}

void frmMainShop::redrawGrid() {
    const auto& items = recordsOf<records::ItemRecord>(context().data());
    const auto icons = shelfIcons(shelf(), items);
    const auto& sheet = context().sheet(SheetFile::Items);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // A label keeps its picture when covered and uncovered: only changes are drawn.
        if (icons[i] != drawn_[i]) {
            drawIcon(cells_[i], icons[i]);
            drawn_[i] = icons[i];
        }
        // tips_ starts as empty strings, so a cell whose tip is empty never gets its tooltip set.
        auto tip = slotToolTip(shelf().Slots[i], items, sheet.width(), sheet.height());
        if (tip == tips_[i]) continue;
        cells_[i]->setToolTip(ui::plainToolTip(ui::fromUtf8(tip)));
        tips_[i] = std::move(tip);
    }
}

void frmMainShop::showRecord(std::int32_t number) {
    shop_ = number;
    redrawGrid();
    labels_.show(shopDetails(recordOrBlank(recordsOf<records::ShopRecord>(context().data()), number)));
    clearGiven();
    for (auto* frame : selectionFrames_) frame->hide();
}

// previous is read before tab_ changes, so the frame of the tab being left is the one hidden.
// Going from tab 2 to tab 4 hides frame 2.
void frmMainShop::changeTab(int tab) {
    const int previous = tab_;
    tab_ = tab;
    redrawGrid();
    selectedSlot_ = 0;
    clearGiven();
    selectionFrames_[static_cast<std::size_t>(previous)]->hide();
}

// Out-of-range addresses are ignored. The tab is set first because a tab change runs changeTab,
// which clears the selection. clickCell then selects the slot on the new tab.
void frmMainShop::showSlot(SlotAddress at) {
    if (at.shelf >= records::kShelves || at.slot >= records::kTradeSlots) return;
    ui_->tabShop->setCurrentIndex(static_cast<int>(at.shelf));
    clickCell(static_cast<int>(at.slot));
}

void frmMainShop::clearGiven() {
    for (auto* label : givenNames_) label->clear();
    for (auto* label : givenQuantities_) label->clear();
    cells_[kShopPreviewCell]->clear();
}

// The frame's position is found by mapping the cell's position into the page holding the frame,
// then moving it up and left by the margin. cell is 0-based and selectedSlot_ is 1-based, so cell
// 0 is slot 1.
void frmMainShop::clickCell(int cell) {
    if (cell == kShopPreviewCell) return;
    const auto tab = static_cast<std::size_t>(tab_);
    auto* frame = selectionFrames_[tab];
    auto* page = frame->parentWidget();
    const auto* clicked = cells_[static_cast<std::size_t>(cell)];
    frame->move(page->mapFrom(clicked->parentWidget(), clicked->pos()) - QPoint(kFrameMargin, kFrameMargin));
    frame->show();
    selectedSlot_ = cell + 1;
    const auto given =
        givenItem(shelf().Slots[static_cast<std::size_t>(cell)], recordsOf<records::ItemRecord>(context().data()));
    // When the slot gives nothing, the tab's labels and the preview are emptied instead of keeping
    // the last click's item.
    if (!given) {
        givenNames_[tab]->clear();
        givenQuantities_[tab]->clear();
        cells_[kShopPreviewCell]->clear();
        return;
    }
    givenNames_[tab]->setText(shownText(given->name));
    givenQuantities_[tab]->setText(QString::number(given->quantity));
    drawIcon(cells_[kShopPreviewCell], given->icon);
}

// A left press on any label in cells_ is consumed here. Every other event goes to the base class.
bool frmMainShop::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (cells_[i] != watched) continue;
            clickCell(static_cast<int>(i));
            return true;
        }
    }
    return RecordBrowser::eventFilter(watched, event);
}

void frmMainShop::showEvent(QShowEvent* event) {
    RecordBrowser::showEvent(event);
    // The grid is drawn at once, so the first picture does not wait a full timer interval.
    redrawGrid();
    tmrMajItemPic_.start();
}

void frmMainShop::hideEvent(QHideEvent* event) {
    // Nothing to redraw while hidden: the timer wakes no one.
    tmrMajItemPic_.stop();
    RecordBrowser::hideEvent(event);
}

}  // namespace vorkan::offline
