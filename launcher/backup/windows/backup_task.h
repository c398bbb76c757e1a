#pragma once
// Runs a backup on a thread of its own so the window stays responsive; its
// signals reach the window on the window's thread.
#include <QObject>
#include <QString>

#include <thread>
#include <vector>

#include "launcher/backup/backup_run.h"

namespace vorkan::backup {

class BackupTask : public QObject {
    Q_OBJECT
public:
    BackupTask(const ServerStore& store, std::vector<const BackupFolder*> folders, bool overwrite);
    // Cancels a run still going and waits for the file being copied.
    ~BackupTask() override;

    void start();
    // Taken into account from the next folder on.
    void setOverwrite(bool overwrite);
    void cancelAndWait();
    // Valid once finished() was emitted.
    const RunOutcome& outcome() const { return outcome_; }

signals:
    // Of the folder being copied: thousandths done, and what the bar says.
    void progressed(int permille, const QString& text);
    void finished();

private:
    void run();
    void post(const RunProgress& progress);

    const ServerStore& store_;
    std::vector<const BackupFolder*> folders_;
    RunControl control_;
    RunOutcome outcome_;
    std::thread thread_;
    int lastFolder_ = 0;
    long lastPermille_ = -1;
};

}  // namespace vorkan::backup
