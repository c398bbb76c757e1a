/*
 * A fixed-size help window whose close button only hides it, so the same window can be shown again
 * later.
 */
#include "frmAideExportItem.h"

#include "ui_frmAideExportItem.h"
#include "window_support.h"

namespace vorkan::offline {

frmAideExportItem::frmAideExportItem(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmAideExportItem>()) {
    ui_->setupUi(this);
    makeFixedWindow(this);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmAideExportItem::hide);
}

frmAideExportItem::~frmAideExportItem() = default;

}  // namespace vorkan::offline
