#include "backup_task.h"

#include <QMetaObject>

#include "ui/text.h"

namespace vorkan::backup {

BackupTask::BackupTask(const ServerStore& store, std::vector<const BackupFolder*> folders, bool overwrite)
    : store_(store), folders_(std::move(folders)) {
    control_.overwrite = overwrite;
}

BackupTask::~BackupTask() {
    cancelAndWait();
}

void BackupTask::start() {
    thread_ = std::thread([this] { run(); });
}

void BackupTask::setOverwrite(bool overwrite) {
    control_.overwrite = overwrite;
}

void BackupTask::cancelAndWait() {
    control_.cancel = true;
    if (thread_.joinable()) thread_.join();
}

void BackupTask::run() {
    outcome_ = runBackup(store_, folders_, control_, [this](const RunProgress& progress) { post(progress); });
    // Queued calls die with this object, so none reaches a window already gone.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (thread_.joinable()) thread_.join();
            emit finished();
        },
        Qt::QueuedConnection);
}

// Thousands of small files or pieces would flood the window; it hears of
// each folder's start and end and of each tenth of a percent in between.
void BackupTask::post(const RunProgress& progress) {
    const auto& copy = progress.copy;
    const long permille = progressPermille(copy);
    const int folder = static_cast<int>(progress.folderNumber);
    if (folder == lastFolder_ && permille == lastPermille_) return;
    lastFolder_ = folder;
    lastPermille_ = permille;
    const auto text = ui::fromUtf8(progressText(progress, folders_[progress.folderNumber - 1]->caption));
    QMetaObject::invokeMethod(
        this, [this, thousandths = static_cast<int>(permille), text] { emit progressed(thousandths, text); },
        Qt::QueuedConnection);
}

}  // namespace vorkan::backup
