/*
 * A record chooser that shares OfflineData with the main window. Each time it is shown, it refills
 * its list from the NPC or spell records, depending on which edit flag is set. A choice stores the
 * row as the current record, then emits editRequested; a close clears both flags and emits
 * cancelled.
 */
#include "frmIndex.h"

#include <QCloseEvent>

#include "offline_data.h"
#include "ui/windows.h"
#include "ui_frmIndex.h"
#include "window_support.h"

namespace vorkan::offline {

frmIndex::frmIndex(OfflineData& data, QWidget* parent)
    : QWidget(parent), data_(data), ui_(std::make_unique<Ui::frmIndex>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmIndex::edit);
    connect(ui_->cmdAnnuler, &QPushButton::clicked, this, &frmIndex::close);
}

frmIndex::~frmIndex() = default;

void frmIndex::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (data_.editNpc) {
        setWindowTitle(QStringLiteral("Editeur NPC - Tessar"));
        ui_->lstIndex->clear();
        ui_->lstIndex->addItems(recordRows(data_.npcs, data_.settings.counts.npcs));
    } else if (data_.editSort) {
        setWindowTitle(QStringLiteral("Editeur de sorts - Tessar"));
        ui_->lstIndex->clear();
        ui_->lstIndex->addItems(recordRows(data_.spells, data_.settings.counts.spells));
    }
}

void frmIndex::edit() {
    const auto row = ui_->lstIndex->currentRow();
    if (row < 0 || ui_->lstIndex->selectedItems().isEmpty()) return;
    // Rows begin at record 1, so row 0 is stored as record 1.
    data_.currentRecord = row + 1;
    hide();
    emit editRequested();
}

void frmIndex::closeEvent(QCloseEvent* event) {
    // The close is accepted and handled like "Annuler", which is wired to close(), so the flags
    // are cleared either way.
    event->accept();
    cancel();
}

void frmIndex::cancel() {
    data_.editNpc = false;
    data_.editSort = false;
    emit cancelled();
}

}  // namespace vorkan::offline
