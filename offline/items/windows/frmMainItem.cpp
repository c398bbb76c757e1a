/*
 * The item browser. RecordBrowser drives the list, filter and menus, and showRecord fills the
 * value labels from itemDetails and shows the groups that the record's visible flags select.
 * lookAtSpell hides this window and opens the spell browser on the shown item's Data1.
 */
#include "offline/items/windows/frmMainItem.h"

#include <QLabel>

#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"
#include "offline/items/projectile_names.h"
#include "server/classes.h"

#include "ui_frmMainItem.h"

namespace vorkan::offline {

frmMainItem::frmMainItem(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Items, parent),
      ui_(std::make_unique<Ui::frmMainItem>()),
      labels_((ui_->setupUi(this), *this)) {
    attachList(ui_->lstItem, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    groups_ = {ui_->frameReq,    ui_->frameAjout, ui_->frameAutre,  ui_->frameScript,
               ui_->framePotion, ui_->frameSort,  ui_->frameCostume};
    for (auto* group : groups_) {
        // Every group starts hidden until a record is shown.
        group->hide();
        labels_.fitWithin(*group);
    }
    // These two stay disabled whatever record is shown.
    ui_->Label13->setEnabled(false);
    ui_->lblAddExp->setEnabled(false);
    connect(ui_->cmdLookSort, &QPushButton::clicked, this, &frmMainItem::lookAtSpell);
}

frmMainItem::~frmMainItem() = default;

void frmMainItem::showRecord(std::int32_t number) {
    // Kept so lookAtSpell can find the item shown.
    shown_ = number;
    const auto& item = recordOrBlank(recordsOf<records::ItemRecord>(context().data()), number);
    const auto& store = context().store();
    const ItemNames names{[&store](std::int32_t n) { return server::className(store, n, kOfflineValueLimit); },
                          [&store](std::int32_t n) { return projectileName(store, n); }};
    // Number 0 means no item is selected, giving empty labels and no group.
    const auto details = number == 0 ? noItemDetails() : itemDetails(item, names);

    labels_.show(details);
    for (std::size_t g = 0; g < kItemGroupCount; ++g) groups_[g]->setVisible(details.visible[g]);
    if (number == 0) {
        ui_->picSelect->clear();
        ui_->picSelect->setToolTip(QString());
    } else {
        drawItemIcon(ui_->picSelect, context().sheet(SheetFile::Items), item.Pic);
    }
}

void frmMainItem::lookAtSpell() {
    // Reads the record again by shown_, so the data used is the current data.
    const auto& item = recordOrBlank(recordsOf<records::ItemRecord>(context().data()), shown_);
    hide();
    context().showSpellBrowser(item.Data1);
}

}  // namespace vorkan::offline
