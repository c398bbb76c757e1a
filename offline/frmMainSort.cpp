#include "frmMainSort.h"

#include "ui_frmMainSort.h"

namespace vorkan::offline {

frmMainSort::frmMainSort(QWidget* parent) : RecordBrowser(parent), ui_(std::make_unique<Ui::frmMainSort>()) {
    ui_->setupUi(this);
    attachCommonMenu(ui_->lstSort, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
}

frmMainSort::~frmMainSort() = default;

}  // namespace vorkan::offline
