/*
 * A fixed-size help window built from its designer form. Its close button hides the window rather
 * than destroying it, so the same window can be shown again.
 */
#include "offline/items/windows/frmAideExportItem.h"

#include "ui/windows.h"

#include "ui_frmAideExportItem.h"

namespace vorkan::offline {

frmAideExportItem::frmAideExportItem(QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmAideExportItem>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmAideExportItem::hide);
}

frmAideExportItem::~frmAideExportItem() = default;

}  // namespace vorkan::offline
