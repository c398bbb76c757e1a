#include "frmMainShop.h"

#include "ui_frmMainShop.h"

namespace vorkan::offline {

frmMainShop::frmMainShop(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Shops, parent), ui_(std::make_unique<Ui::frmMainShop>()) {
    ui_->setupUi(this);
    attachList(ui_->lstShop, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainShop::~frmMainShop() = default;

void frmMainShop::showRecord(std::int32_t /*number*/) {
    // The details panels of this browser come with its own work.
}

}  // namespace vorkan::offline
