/*
 * The chooser reads which kind to list from the data's four edit flags each time it is shown, then
 * fills the list with that kind's rows. Editer writes the chosen record's number into the data's
 * current record, hides the window and signals editRequested. Closing the window, whether through
 * Annuler or the close box, clears all four flags and signals cancelled instead.
 */
#include "offline/windows/frmIndex.h"

#include <QCloseEvent>

#include "offline/data/offline_data.h"
#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "ui/windows.h"

#include "ui_frmIndex.h"

namespace vorkan::offline {

frmIndex::frmIndex(OfflineContext& context, QWidget* parent)
    : QWidget(parent), context_(context), ui_(std::make_unique<Ui::frmIndex>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    connect(ui_->cmdEdit, &QPushButton::clicked, this, &frmIndex::edit);
    connect(ui_->cmdAnnuler, &QPushButton::clicked, this, &frmIndex::close);
    // A double-click or Enter on a row is "Editer" on that row.
    connect(ui_->lstIndex, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) {
        ui_->lstIndex->setCurrentItem(item);
        edit();
    });
}

frmIndex::~frmIndex() = default;

std::optional<RecordKind> frmIndex::chosenKind() const {
    const auto& data = context_.data();
    // When several flags are set, the first one tested wins: Npcs, then Spells, Items and Shops.
    if (data.editNpc) return RecordKind::Npcs;
    if (data.editSort) return RecordKind::Spells;
    if (data.editItem) return RecordKind::Items;
    if (data.editShop) return RecordKind::Shops;
    return std::nullopt;
}

void frmIndex::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    const auto kind = chosenKind();
    // With no flag set, the title and rows from the last showing stay.
    if (!kind) return;
    withKind(*kind,
             [this](auto traits) { setWindowTitle(ui::fromUtf8(std::string(decltype(traits)::chooserCaption))); });
    // The rows are rebuilt at every showing, so records loaded since the last one appear.
    rows_ = recordRowsOf(context_.data(), *kind);
    showRows(ui_->lstIndex, rows_);
}

void frmIndex::edit() {
    const auto selected = ui_->lstIndex->selectedItems();
    if (selected.isEmpty()) return;
    // The list row is turned into a record number through the rows, which map each line to its
    // record.
    context_.data().currentRecord = rows_.recordOf(ui_->lstIndex->row(selected.front()));
    // Hide is used, not close, so closeEvent does not run and the edit flags stay set.
    hide();
    emit editRequested();
}

void frmIndex::closeEvent(QCloseEvent* event) {
    event->accept();
    cancel();
}

void frmIndex::cancel() {
    context_.data().editNpc = false;
    context_.data().editSort = false;
    context_.data().editItem = false;
    context_.data().editShop = false;
    emit cancelled();
}

}  // namespace vorkan::offline
