#pragma once
// The backup window: one button per data folder and one for the server
// folder's own files, "TOUT" for all of them, and "Ecraser?" deciding whether
// files already in a backup are replaced.
#include <QWidget>

#include <array>
#include <memory>
#include <vector>

#include "launcher/backup/backup_folders.h"
#include "store/server_store.h"

class QPushButton;
namespace Ui {
class save;
}

namespace vorkan {
namespace backup {
class BackupTask;
struct RunOutcome;
}  // namespace backup

class save : public QWidget {
    Q_OBJECT
public:
    explicit save(ServerStore& store, QWidget* parent = nullptr);
    ~save() override;

    bool isCopying() const { return task_ != nullptr; }

signals:
    // After the run's message was closed and the buttons enabled again.
    void backupEnded();

protected:
    // A copy still running is stopped only if the user agrees; the window
    // then says what was not saved.
    void closeEvent(QCloseEvent* event) override;

private:
    void backupFolder(const backup::BackupFolder& folder);
    void backupAll();
    void start(std::vector<const backup::BackupFolder*> folders, bool allFolders);
    void showProgress(int permille, const QString& text);
    void finish();
    void showEndOfRun(const backup::RunOutcome& outcome);
    void setButtonsEnabled(bool enabled);
    void overwriteToggled(bool overwrite);

    std::unique_ptr<Ui::save> ui_;
    ServerStore& store_;
    std::array<QPushButton*, 10> buttons_{};  // in the order they are disabled and enabled
    std::unique_ptr<backup::BackupTask> task_;
    bool allFolders_ = false;
};

}  // namespace vorkan
