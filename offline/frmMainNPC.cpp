#include "frmMainNPC.h"

#include "ui_frmMainNPC.h"

namespace vorkan::offline {

frmMainNPC::frmMainNPC(QWidget* parent) : RecordBrowser(parent), ui_(std::make_unique<Ui::frmMainNPC>()) {
    ui_->setupUi(this);
    attachCommonMenu(ui_->lstNPC, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainNPC::~frmMainNPC() = default;

}  // namespace vorkan::offline
