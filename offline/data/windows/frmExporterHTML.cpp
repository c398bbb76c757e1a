/*
 * An export window for one record kind. Its list rows are read once, in the constructor.
 * exportSelected gathers the selected rows, lets nothingToExport refuse with a message, then has
 * the kind's write produce a page and reports the file or the error. Help is created on first
 * request.
 */
#include "offline/data/windows/frmExporterHTML.h"

#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/frmAideExport.h"
#include "offline/data/windows/offline_context.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmExporterHTML.h"

namespace vorkan::offline {

frmExporterHTML::frmExporterHTML(OfflineContext& context, const PageExport& kind, QWidget* parent)
    : QMainWindow(parent), context_(context), kind_(kind), ui_(std::make_unique<Ui::frmExporterHTML>()) {
    ui_->setupUi(this);
    setObjectName(ui::fromUtf8(kind_.windowName));
    setWindowTitle(ui::fromUtf8(kind_.windowTitle));
    ui_->Label2->setText(ui::fromUtf8(kind_.explanation));
    ui::makeFixedWindow(this);
    // rows_ maps each list row back to its record; exportSelected passes it along with the
    // selected row indices.
    rows_ = recordRowsOf(context_.data(), kind_.kind);
    showRows(ui_->lstItem, rows_);

    connect(ui_->cmdExporter, &QPushButton::clicked, this, &frmExporterHTML::exportSelected);
    connect(ui_->cmdClose, &QPushButton::clicked, this, &frmExporterHTML::hide);
    connect(ui_->mnuAide, &QAction::triggered, this, &frmExporterHTML::showHelp);
}

frmExporterHTML::~frmExporterHTML() {
    // The help window has no parent, so that it stays a window of its own.
    delete help_;
}

void frmExporterHTML::exportSelected() {
    // Row indices are collected in list order, not in the order they were clicked.
    std::vector<int> selected;
    for (int row = 0; row < ui_->lstItem->count(); ++row) {
        if (ui_->lstItem->item(row)->isSelected()) selected.push_back(row);
    }
    // A message from nothingToExport means no write is attempted and no file is created.
    if (const auto nothing = nothingToExport(kind_, context_.data(), rows_, selected)) {
        ui::inform(this, ui::fromUtf8(*nothing), windowTitle());
        return;
    }
    const auto written = kind_.write(context_.store(), context_.data(), rows_, selected);
    if (!written) {
        ui::showError(this, QStringLiteral("Aucun fichier n'a été créé.\n\n%1").arg(ui::fromUtf8(written.message())),
                      windowTitle());
        return;
    }
    // The written value goes to pageWrittenMessage to word the success box.
    ui::inform(this, ui::fromUtf8(pageWrittenMessage(kind_, context_.store(), written.value())),
               QStringLiteral("Information"));
}

void frmExporterHTML::showHelp() {
    // Created on first use and reused afterwards; QPointer turns null if the window is deleted, so
    // it would then be rebuilt.
    if (!help_) help_ = new frmAideExport(kind_);
    help_->show();
    help_->raise();
}

}  // namespace vorkan::offline
