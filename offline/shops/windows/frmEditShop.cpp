/*
 * Runs the shop editor window. It has three text boxes for the shop's name and messages, a 66-cell
 * grid per shelf tab, and four boxes for the selected slot. Text changes go into edit_ and slot
 * numbers into slots_, and both are laid over storedShop() only when OK is clicked. Until then the
 * grid and the boxes are drawn from storedShop() with the pending values on top. A left click on a
 * cell, caught by the event filter, selects a slot; switching tabs drops the selection.
 */
#include "offline/shops/windows/frmEditShop.h"

#include <QMouseEvent>

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/windows/editor_save.h"
#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"
#include "ui/message_service.h"
#include "ui/plain_text.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmEditShop.h"

namespace vorkan::offline {
namespace {

using records::ShopRecord;

// Listed in enum order, which is also the order of slotBoxes_, since indexOf casts a field to its
// index: ObjetDonne 0 through QuantiteRecue 3.
constexpr SlotField kSlotFields[] = {SlotField::ObjetDonne, SlotField::QuantiteDonnee, SlotField::ObjetRecu,
                                     SlotField::QuantiteRecue};

std::size_t indexOf(SlotField field) {
    return static_cast<std::size_t>(field);
}

// The red frame stands its border's width up and left of the cell it frames.
constexpr int kFrameMargin = 2;

}  // namespace

// storedShop() reads startsNew_ and context_, so both must be set before edit_ is built from it.
frmEditShop::frmEditShop(OfflineContext& context, std::int32_t number, QWidget* parent)
    : QWidget(parent),
      context_(context),
      number_(number),
      ui_(std::make_unique<Ui::frmEditShop>()),
      startsNew_(!fileSeen<ShopRecord>(context.data(), number)),
      edit_(storedShop()),
      closing_(this, context,
               QStringLiteral("Les modifications de ce magasin ne sont pas sauvegardées. Fermer l'éditeur sans les "
                              "sauvegarder ?")) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    setAttribute(Qt::WA_DeleteOnClose);

    bindTextBox(ui_->txtNom, edit_, fieldRef<&ShopRecord::Nom>(), "Titre");
    bindTextBox(ui_->txtBienvenue, edit_, fieldRef<&ShopRecord::Bienvenue>());
    bindTextBox(ui_->txtSortie, edit_, fieldRef<&ShopRecord::Sortie>());

    for (std::size_t i = 0; i < cells_.size(); ++i) {
        cells_[i] = findChild<QLabel*>(QStringLiteral("picItem_%1").arg(i));
        // The filter routes clicks on each cell to eventFilter, which selects the slot.
        cells_[i]->installEventFilter(this);
    }
    // Must follow kSlotFields' order so that indexOf(field) finds the field's box.
    slotBoxes_ = {ui_->txtObjetDonne, ui_->txtQuantiteDonnee, ui_->txtObjetRecu, ui_->txtQuantiteRecue};
    for (const auto field : kSlotFields) {
        onUserChange(slotBoxes_[indexOf(field)], [this, field](const QString& text) { userTyped(field, text); });
    }
    // Set before the connection below, so this first change of index does not call changeShelf.
    ui_->tabShop->setCurrentIndex(0);
    connect(ui_->tabShop, &QTabWidget::currentChanged, this, &frmEditShop::changeShelf);
    // The frame stands over the cell it selects: the cell keeps its tooltip and clicks.
    ui_->shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->shpSelect->hide();
    // Starts with no slot selected: the slot boxes are disabled and the prompt is shown.
    showSlot();
    redrawGrid();

    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditShop::save);
    // Cancel goes through closing_, the same path as closing the window.
    connect(ui_->cmdAnnuler, &QPushButton::clicked, this, [this] { closing_.finish(); });
}

frmEditShop::~frmEditShop() = default;

const ShopRecord& frmEditShop::storedShop() const {
    // A shop without a file starts blank, not as the missing shops' name.
    static const auto kNewShop = blankRecord<ShopRecord>();
    if (startsNew_) return kNewShop;
    // Returns a reference into the context's data, so each later call sees the current stored
    // record.
    return recordOrBlank(recordsOf<ShopRecord>(context_.data()), number_);
}

std::optional<SlotAddress> frmEditShop::selectedAddress() const {
    if (!selected_) return std::nullopt;
    return SlotAddress{shelf_, *selected_};
}

void frmEditShop::changeShelf(int tab) {
    // Tab 0..5 becomes the shelf index. The selection is dropped, because a kept cell index would
    // silently point at the same slot on the new shelf.
    shelf_ = static_cast<std::size_t>(tab);
    selected_.reset();
    // The frame stands over the cell it selects: the cell keeps its tooltip and clicks.
    ui_->shpSelect->setAttribute(Qt::WA_TransparentForMouseEvents);
    ui_->shpSelect->hide();
    showSlot();
    redrawGrid();
}

void frmEditShop::selectCell(std::size_t cell) {
    selected_ = cell;
    const auto* clicked = cells_[cell];
    // The frame is drawn kFrameMargin up and to the left of the cell: a cell at (40, 80) puts the
    // frame at (38, 78).
    ui_->shpSelect->move(clicked->pos() - QPoint(kFrameMargin, kFrameMargin));
    ui_->shpSelect->show();
    // Raised so the frame draws above the neighbouring cells.
    ui_->shpSelect->raise();
    showSlot();
}

void frmEditShop::showSlot() {
    const auto at = selectedAddress();
    // Without a selection, userTyped would have no slot to write to, so the boxes are disabled.
    for (auto* box : slotBoxes_) box->setEnabled(at.has_value());
    if (!at) {
        ui_->lblEmplacement->setText(QStringLiteral("Cliquez sur une case de la grille"));
        for (auto* box : slotBoxes_) box->clear();
        // Item 0 makes showItem clear the name, the icon and the icon's tooltip.
        showItem(ui_->lblNomObjetDonne, ui_->picObjetDonne, 0);
        showItem(ui_->lblNomObjetRecu, ui_->picObjetRecu, 0);
        return;
    }
    ui_->lblEmplacement->setText(QStringLiteral("%1, emplacement n° %2")
                                     .arg(ui::fromUtf8(std::string(kShelfNames[at->shelf])))
                                     .arg(at->slot + 1));
    auto slot = slots_.slotOf(storedShop(), *at);
    for (const auto field : kSlotFields) {
        const auto* refused = slots_.refusedText(*at, field);
        // A box with refused text shows that text again rather than the value it kept, so the user
        // sees what was refused.
        slotBoxes_[indexOf(field)]->setText(refused ? QString::fromStdString(*refused)
                                                    : decimalText(slotValue(slot, field)));
    }
    showItem(ui_->lblNomObjetDonne, ui_->picObjetDonne, slot.ObjetDonne);
    showItem(ui_->lblNomObjetRecu, ui_->picObjetRecu, slot.ObjetRecu);
}

void frmEditShop::showItem(QLabel* name, QLabel* icon, std::int32_t item) {
    // A number that recordAt does not find clears the name and icon just as 0 does.
    const auto* record = item == 0 ? nullptr : recordAt(recordsOf<records::ItemRecord>(context_.data()), item);
    setFittedText(name, record ? shownText(record->Nom.view()) : QString());
    if (record) {
        drawItemIcon(icon, context_.sheet(SheetFile::Items), record->Pic);
    } else {
        icon->clear();
        icon->setToolTip(QString());
    }
}

void frmEditShop::userTyped(SlotField field, const QString& text) {
    const auto at = selectedAddress();
    // With no slot selected there is nowhere to store the text, so it is ignored.
    if (!at) return;
    // The range is rebuilt on each keystroke from the current item count.
    slots_.type(*at, field, text.toStdString(), slotFieldRule(field, countOf<records::ItemRecord>(context_.data())));
    // The previews are read back from slotOf, so refused text leaves them showing the last
    // accepted item.
    const auto slot = slots_.slotOf(storedShop(), *at);
    showItem(ui_->lblNomObjetDonne, ui_->picObjetDonne, slot.ObjetDonne);
    showItem(ui_->lblNomObjetRecu, ui_->picObjetRecu, slot.ObjetRecu);
    // The received item sets the cell's icon and the tooltip lists both items, so the grid is
    // redrawn after every change.
    redrawGrid();
}

void frmEditShop::redrawGrid() {
    records::ShopShelf shelf;
    // Builds the shelf as the user would save it: stored slots with pending values laid over them.
    for (std::size_t i = 0; i < shelf.Slots.size(); ++i) shelf.Slots[i] = slots_.slotOf(storedShop(), {shelf_, i});
    const auto& items = recordsOf<records::ItemRecord>(context_.data());
    const auto icons = shelfIcons(shelf, items);
    const auto& sheet = context_.sheet(SheetFile::Items);
    for (std::size_t i = 0; i < icons.size(); ++i) {
        // drawn_ holds what each cell widget currently shows, across shelves, so only cells whose
        // icon changes are repainted.
        if (icons[i] != drawn_[i]) {
            if (icons[i]) {
                drawItemIcon(cells_[i], sheet, *icons[i]);
            } else {
                cells_[i]->clear();
            }
            drawn_[i] = icons[i];
        }
        // Tooltips are always reset, because a name or quantity can change while the icon stays
        // the same.
        cells_[i]->setToolTip(
            ui::plainToolTip(ui::fromUtf8(slotToolTip(shelf.Slots[i], items, sheet.width(), sheet.height()))));
    }
}

bool frmEditShop::eventFilter(QObject* watched, QEvent* event) {
    // Only a left-button press on one of the cells is consumed; every other event goes to the base
    // class.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        for (std::size_t i = 0; i < cells_.size(); ++i) {
            if (cells_[i] != watched) continue;
            selectCell(i);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

bool frmEditShop::refusedSlotShown() {
    const auto refusal = slots_.firstRefusal();
    if (!refusal) return false;
    // The tab changes first because changeShelf clears the selection; selecting the cell
    // afterwards keeps it.
    ui_->tabShop->setCurrentIndex(static_cast<int>(refusal->at.shelf));
    selectCell(refusal->at.slot);
    ui::warn(this, ui::fromUtf8(refusal->message));
    slotBoxes_[indexOf(refusal->field)]->setFocus();
    return true;
}

void frmEditShop::save() {
    // Refused text-box input is shown first, then refused slot input; either one stops the save.
    if (refusalShown(this, edit_.refusal()) || refusedSlotShown()) return;
    // Text fields are laid over the stored shop first, then the slot values over that result.
    const auto edited = slots_.applyTo(edit_.applyTo(storedShop()));
    if (!saveFromEditor(this, context_, number_, edited, QStringLiteral("Le magasin n'a pas été sauvegardé."))) {
        return;  // the editor stays open with the user's changes
    }
    // Finish runs only after a successful save, so a failure leaves the pending edits in place.
    closing_.finish();
    context_.showStatus(QStringLiteral("Magasin sauvegardé"));
}

void frmEditShop::closeEvent(QCloseEvent* event) {
    // Pending work counts when a text field was touched, a text is refused, or any slot box was
    // changed or refused.
    closing_.closeEvent(event, edit_.anyTouched() || edit_.refusal() != nullptr || slots_.any());
}

}  // namespace vorkan::offline
