#pragma once
// What the four record browsers share: the list of records and the "&Fichier"
// menu (reload, return to the main window, quit). The main window answers
// their requests; a browser closed with its close box is discarded, so that
// its load step runs again at its next opening.
#include <QMainWindow>
#include <QStringList>

class QAction;
class QListWidget;

namespace vorkan::offline {

class RecordBrowser : public QMainWindow {
    Q_OBJECT

public:
    // Replaces the list's rows; no row is selected afterwards.
    void showLines(const QStringList& lines);

signals:
    void reloadRequested();
    void returnRequested();
    void quitRequested();
    // The close box: the browser is hidden and then discarded.
    void closedForGood();

protected:
    explicit RecordBrowser(QWidget* parent = nullptr);
    // Called by each browser once its form is set up.
    void attachCommonMenu(QListWidget* list, QAction* reload, QAction* back, QAction* quit);
    void closeEvent(QCloseEvent* event) override;

private:
    QListWidget* list_ = nullptr;
};

}  // namespace vorkan::offline
