/*
 * Holds the list and wires the three menu actions to signals the main window answers; showLines
 * refills the list and closeEvent turns a close into deletion.
 */
#include "record_browser.h"

#include <QAction>
#include <QCloseEvent>
#include <QListWidget>

#include "ui/windows.h"

namespace vorkan::offline {

RecordBrowser::RecordBrowser(QWidget* parent) : QMainWindow(parent) {}

void RecordBrowser::attachCommonMenu(QListWidget* list, QAction* reload, QAction* back, QAction* quit) {
    list_ = list;
    connect(reload, &QAction::triggered, this, &RecordBrowser::reloadRequested);
    connect(back, &QAction::triggered, this, &RecordBrowser::returnRequested);
    connect(quit, &QAction::triggered, this, &RecordBrowser::quitRequested);
    ui::makeFixedWindow(this);
}

void RecordBrowser::showLines(const QStringList& lines) {
    list_->clear();
    list_->addItems(lines);
    list_->setCurrentRow(-1);
    list_->clearSelection();
}

void RecordBrowser::closeEvent(QCloseEvent* event) {
    event->accept();
    // Set before the close completes, so Qt deletes the browser once it is closed and the next
    // opening builds a new one.
    setAttribute(Qt::WA_DeleteOnClose);
    emit closedForGood();
}

}  // namespace vorkan::offline
