#include "frmMainItem.h"

#include "ui_frmMainItem.h"

namespace vorkan::offline {

frmMainItem::frmMainItem(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Items, parent), ui_(std::make_unique<Ui::frmMainItem>()) {
    ui_->setupUi(this);
    attachList(ui_->lstItem, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainItem::~frmMainItem() = default;

void frmMainItem::showRecord(std::int32_t /*number*/) {
    // The details panels of this browser come with its own work.
}

}  // namespace vorkan::offline
