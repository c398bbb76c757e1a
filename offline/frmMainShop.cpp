#include "frmMainShop.h"

#include "ui_frmMainShop.h"

namespace vorkan::offline {

frmMainShop::frmMainShop(QWidget* parent) : RecordBrowser(parent), ui_(std::make_unique<Ui::frmMainShop>()) {
    ui_->setupUi(this);
    attachCommonMenu(ui_->lstShop, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainShop::~frmMainShop() = default;

}  // namespace vorkan::offline
