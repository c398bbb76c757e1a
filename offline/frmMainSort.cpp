#include "frmMainSort.h"

#include "ui_frmMainSort.h"

namespace vorkan::offline {

frmMainSort::frmMainSort(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Spells, parent), ui_(std::make_unique<Ui::frmMainSort>()) {
    ui_->setupUi(this);
    attachList(ui_->lstSort, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainSort::~frmMainSort() = default;

void frmMainSort::showRecord(std::int32_t /*number*/) {
    // The details panels of this browser come with its own work.
}

}  // namespace vorkan::offline
