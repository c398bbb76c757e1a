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

void frmIndex::chooseFrom(RecordKind kind) {
    kind_ = kind;
    withKind(kind,
             [this](auto traits) { setWindowTitle(ui::fromUtf8(std::string(decltype(traits)::chooserCaption))); });
    rows_ = recordRowsOf(context_.data(), kind);
    showRows(ui_->lstIndex, rows_);
    show();
}

void frmIndex::edit() {
    const auto selected = ui_->lstIndex->selectedItems();
    if (selected.isEmpty()) return;
    const auto number = rows_.recordOf(ui_->lstIndex->row(selected.front()));
    hide();
    emit editRequested(kind_, number);
}

void frmIndex::closeEvent(QCloseEvent* event) {
    event->accept();
    emit cancelled();
}

}  // namespace vorkan::offline
