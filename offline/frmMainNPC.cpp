#include "frmMainNPC.h"

#include "ui_frmMainNPC.h"

namespace vorkan::offline {

frmMainNPC::frmMainNPC(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Npcs, parent), ui_(std::make_unique<Ui::frmMainNPC>()) {
    ui_->setupUi(this);
    attachList(ui_->lstNPC, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainNPC::~frmMainNPC() = default;

void frmMainNPC::showRecord(std::int32_t /*number*/) {
    // The details panels of this browser come with its own work.
}

}  // namespace vorkan::offline
