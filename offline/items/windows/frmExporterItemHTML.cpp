/*
 * An export window that lists every item. The selected rows go through exportItems to a new
 * numbered page, and the user is told either the file's name or why no file was written. The help
 * window is created on the first request and reused after that.
 */
#include "offline/items/windows/frmExporterItemHTML.h"

#include "offline/data/html_pages.h"
#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/items/item_export.h"
#include "offline/items/windows/frmAideExportItem.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmExporterItemHTML.h"

namespace vorkan::offline {

frmExporterItemHTML::frmExporterItemHTML(OfflineContext& context, QWidget* parent)
    : QMainWindow(parent), context_(context), ui_(std::make_unique<Ui::frmExporterItemHTML>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    // Taken once when the window opens, so list row numbers index rows_ for the window's whole
    // life.
    rows_ = recordRowsOf(context_.data(), RecordKind::Items);
    showRows(ui_->lstItem, rows_);

    connect(ui_->cmdExporter, &QPushButton::clicked, this, &frmExporterItemHTML::exportSelected);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmExporterItemHTML::hide);
    connect(ui_->mnuAide, &QAction::triggered, this, &frmExporterItemHTML::showHelp);
}

frmExporterItemHTML::~frmExporterItemHTML() {
    // The help window has no parent, so that it stays a window of its own.
    delete help_;
}

void frmExporterItemHTML::exportSelected() {
    std::vector<int> selected;
    // Collects the selected row numbers in list order, which is the order of rows_.
    for (int row = 0; row < ui_->lstItem->count(); ++row) {
        if (ui_->lstItem->item(row)->isSelected()) selected.push_back(row);
    }
    const auto written = exportItems(context_.store(), context_.data(), rows_, selected);
    // On failure, the Result's message is shown and no file name is reported.
    if (!written) {
        ui::showError(this, QStringLiteral("Aucun fichier n'a été créé.\n\n%1").arg(ui::fromUtf8(written.message())),
                      windowTitle());
        return;
    }
    ui::inform(this, QStringLiteral("Le fichier %1 a été créé.").arg(ui::fromUtf8(pageFileName(written.value()))),
               QStringLiteral("Information"));
}

void frmExporterItemHTML::showHelp() {
    // Created only once; later requests show and raise that same window.
    if (!help_) help_ = new frmAideExportItem();
    help_->show();
    help_->raise();
}

}  // namespace vorkan::offline
