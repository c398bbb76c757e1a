#pragma once
// The page every record browser is built on: a filterable list of the
// kind's records beside the details of the selected one, and the "&Fichier"
// menu (reload, return to the main window, quit). The record shown is the
// selected row's record, however the row was selected (mouse, keyboard or
// code); with no row selected it is the fallback entry 0. The list has the
// focus when the browser shows, so that the menu's shortcuts work at once;
// the filter is one Tab away. Its status bar
// repeats the main window's status line. A browser closed
// with its close box is discarded, so that its load step runs again at its
// next opening.
#include <QMainWindow>

#include <cstdint>

#include "offline/data/record_kinds.h"
#include "offline/data/record_rows.h"

class QAction;
class QLineEdit;
class QListWidget;

namespace vorkan::offline {

class OfflineContext;

class RecordBrowser : public QMainWindow {
    Q_OBJECT

public:
    RecordKind kind() const { return kind_; }

    // Lists records 1 to the kind's count, with no row selected, and says so
    // on the status line.
    void fillList();
    // Selects the row of record `number`, emptying the filter when it hides
    // it. A number without a row selects none; returns whether one was selected.
    bool selectRecord(std::int64_t number);
    // The selected row's record; 0 when no row is selected.
    std::int32_t selectedRecord() const;

protected:
    RecordBrowser(OfflineContext& context, RecordKind kind, QWidget* parent = nullptr);
    // Called by each browser once its form is set up.
    void attachList(QListWidget* list, QLineEdit* filter, QAction* reload, QAction* back, QAction* quit);
    // Shows record `number` (0: the fallback entry) in the details.
    virtual void showRecord(std::int32_t number) = 0;

    OfflineContext& context() const { return context_; }

    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Lists the rows the filter keeps; the selected record stays selected
    // when it is still listed.
    void listRows(std::int32_t keepSelected);
    void selectRow(int row);
    void showSelected();

    OfflineContext& context_;
    RecordKind kind_;
    QListWidget* list_ = nullptr;
    QLineEdit* filter_ = nullptr;
    RecordRows rows_;
};

}  // namespace vorkan::offline
