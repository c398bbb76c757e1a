#include "backup_task.h"

#include <QMetaObject>

#include "ui/text.h"

namespace vorkan::backup {

BackupTask::BackupTask(const ServerStore& store, std::vector<const BackupFolder*> folders, bool overwrite)
    : store_(store), folders_(std::move(folders)) {
    control_.overwrite = overwrite;
}

BackupTask::~BackupTask() { cancelAndWait(); }

void BackupTask::start() {
    thread_ = std::thread([this] { run(); });
}

void BackupTask::setOverwrite(bool overwrite) { control_.overwrite = overwrite; }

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

// Thousands of small files would flood the window; it hears of each folder's
// start and end and of each tenth of a percent in between.
void BackupTask::post(const RunProgress& progress) {
    const auto& copy = progress.copy;
    const long permille = copy.filesToCopy ? static_cast<long>(copy.filesDone * 1000 / copy.filesToCopy) : 1000;
    const int folder = static_cast<int>(progress.folderNumber);
    if (folder == lastFolder_ && permille == lastPermille_) return;
    lastFolder_ = folder;
    lastPermille_ = permille;
    QMetaObject::invokeMethod(
        this,
        [this, name = ui::toQString(copy.folder), folder, count = static_cast<int>(progress.folderCount),
         done = static_cast<int>(copy.filesDone), total = static_cast<int>(copy.filesToCopy)] {
            emit progressed(name, folder, count, done, total);
        },
        Qt::QueuedConnection);
}

}  // namespace vorkan::backup
