/*
 * Builds the export help window from a PageExport's help name, title and texts, then fixes its
 * size.
 */
#include "offline/data/windows/frmAideExport.h"

#include <array>

#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmAideExport.h"

namespace vorkan::offline {

frmAideExport::frmAideExport(const PageExport& kind, QWidget* parent)
    : QWidget(parent), ui_(std::make_unique<Ui::frmAideExport>()) {
    ui_->setupUi(this);
    setObjectName(ui::fromUtf8(kind.helpName));
    setWindowTitle(ui::fromUtf8(kind.helpTitle));
    const std::array labels{ui_->Label1, ui_->Label2, ui_->Label3, ui_->Label4};
    // Four labels are filled, from helpTexts[0] through helpTexts[3], in order.
    for (std::size_t i = 0; i < labels.size(); ++i) labels[i]->setText(ui::fromUtf8(kind.helpTexts[i]));
    ui::makeFixedWindow(this);
    // Fermer hides the window rather than closing it, so showHelp can show it again.
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmAideExport::hide);
}

frmAideExport::~frmAideExport() = default;

}  // namespace vorkan::offline
