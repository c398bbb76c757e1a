#include "frmMainItem.h"

#include "ui_frmMainItem.h"

namespace vorkan::offline {

frmMainItem::frmMainItem(QWidget* parent) : RecordBrowser(parent), ui_(std::make_unique<Ui::frmMainItem>()) {
    ui_->setupUi(this);
    attachCommonMenu(ui_->lstItem, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainItem::~frmMainItem() = default;

}  // namespace vorkan::offline
