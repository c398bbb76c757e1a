#include "offline/data/windows/record_browser.h"

#include <QAction>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>
#include <QStatusBar>

#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "ui/windows.h"

namespace vorkan::offline {

RecordBrowser::RecordBrowser(OfflineContext& context, RecordKind kind, QWidget* parent)
    : QMainWindow(parent), context_(context), kind_(kind) {
    // The main window, and its status line with it, is hidden while a
    // browser is shown: the browser shows the same line, so that what its
    // commands report (a reload's progress, a sound that is missing) is seen.
    statusBar()->setSizeGripEnabled(false);
    connect(&context_, &OfflineContext::statusShown, this,
            [this](const QString& text) { statusBar()->showMessage(text); });
}

void RecordBrowser::attachList(QListWidget* list, QLineEdit* filter, QAction* reload, QAction* back, QAction* quit) {
    list_ = list;
    filter_ = filter;
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->installEventFilter(this);
    filter_->setPlaceholderText(QStringLiteral("Filtrer : n° ou nom"));
    filter_->setClearButtonEnabled(true);
    setTabOrder(list_, filter_);
    connect(list_, &QListWidget::itemSelectionChanged, this, &RecordBrowser::showSelected);
    connect(filter_, &QLineEdit::textChanged, this, [this] { listRows(selectedRecord()); });
    connect(reload, &QAction::triggered, this, [this] { context_.reload(kind_); });
    connect(back, &QAction::triggered, this, [this] {
        context_.showMainWindow();
        hide();
    });
    connect(quit, &QAction::triggered, this, [this] { context_.endProgram(); });
    ui::makeFixedWindow(this);
}

void RecordBrowser::fillList() {
    {
        const QSignalBlocker quiet(filter_);
        filter_->clear();
    }
    listRows(0);
}

void RecordBrowser::listRows(std::int32_t keepSelected) {
    rows_ = recordRowsOf(context_.data(), kind_, ui::toBytes(filter_->text()));
    const auto count = countOf(context_.data(), kind_);
    if (count > 0) {
        context_.showStatus(
            ui::fromUtf8(listingStatus(kind_, rows_.rows().size(), count, filter_->text().toStdString())));
    }
    {
        const QSignalBlocker quiet(list_);
        showRows(list_, rows_);
        const auto row = rows_.rowOf(keepSelected);
        if (keepSelected != 0 && row) list_->setCurrentRow(*row);
    }
    showSelected();
}

bool RecordBrowser::selectRecord(std::int64_t number) {
    const bool listed = number >= 1 && number <= countOf(context_.data(), kind_);
    if (listed && !rows_.rowOf(static_cast<std::int32_t>(number))) {
        const QSignalBlocker quiet(filter_);
        filter_->clear();
        listRows(0);
    }
    const auto row = listed ? rows_.rowOf(static_cast<std::int32_t>(number)) : std::nullopt;
    selectRow(row.value_or(-1));
    return row.has_value();
}

void RecordBrowser::selectRow(int row) {
    if (row < 0) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
        showSelected();
        return;
    }
    list_->setCurrentRow(row);
    list_->scrollToItem(list_->item(row));
}

std::int32_t RecordBrowser::selectedRecord() const {
    const auto selected = list_->selectedItems();
    if (selected.isEmpty()) return 0;
    return rows_.recordOf(list_->row(selected.front()));
}

void RecordBrowser::showSelected() {
    showRecord(selectedRecord());
}

bool RecordBrowser::eventFilter(QObject* watched, QEvent* event) {
    // A focused list without a selection has row 0 as its current row, so
    // Down would select row 1 and record 1 would be skipped: the first arrow
    // key selects the current row instead.
    if (watched == list_ && event->type() == QEvent::KeyPress && list_->selectedItems().isEmpty() &&
        list_->count() > 0) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Down:
        case Qt::Key_Up: selectRow(std::max(list_->currentRow(), 0)); return true;
        default: break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void RecordBrowser::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // A filter box with the focus would take the menu's Ctrl+X for itself.
    list_->setFocus(Qt::OtherFocusReason);
}

void RecordBrowser::closeEvent(QCloseEvent* event) {
    event->accept();
    setAttribute(Qt::WA_DeleteOnClose);
    context_.showMainWindow();
}

}  // namespace vorkan::offline
