/*
 * Backup window that runs one BackupTask at a time, for one folder or for all of them, and shows
 * its progress on the bar and its end-of-run message. The buttons stay disabled while task_ holds
 * a run. finish hands the task to deleteLater, enables the buttons again and emits backupEnded.
 * The overwrite box is read when a run starts and passed on to a running task whenever it is
 * toggled.
 */
#include "save.h"

#include <QCloseEvent>

#include "backup_task.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"
#include "ui_save.h"

namespace vorkan {

save::save(ServerStore& store, QWidget* parent)
    : QWidget(parent),
      ui_(std::make_unique<Ui::save>()),
      store_(store) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::closeForGoodOnClose(this);

    // These are the buttons disabled and enabled together. The loop below wires each folder
    // button, and bkupAll is connected on its own.
    buttons_ = {ui_->bkupMaps,  ui_->bkupClasses, ui_->bkupAccounts, ui_->bkupItems, ui_->bkupNPC,
                ui_->bkupScripts, ui_->bkupShops, ui_->bkupSpells,   ui_->bkupAll};
    for (const auto& folder : backup::kBackupFolders) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(folder.button.data(), folder.button.size()));
        connect(button, &QPushButton::clicked, this, [this, &folder] { backupFolder(folder); });
    }
    connect(ui_->bkupAll, &QPushButton::clicked, this, &save::backupAll);
    connect(ui_->chkOverwriteFiles, &QCheckBox::toggled, this, &save::overwriteToggled);
}

save::~save() = default;

// Resetting task_ runs the task's destructor, which cancels a run still going and waits for its
// thread before the window accepts the close.
void save::closeEvent(QCloseEvent* event) {
    // Destroying the task drops its pending signals, so no message follows.
    task_.reset();
    event->accept();
}

void save::backupFolder(const backup::BackupFolder& folder) { start({&folder}, false); }

void save::backupAll() {
    std::vector<const backup::BackupFolder*> folders;
    for (const auto& folder : backup::kBackupFolders) folders.push_back(&folder);
    start(std::move(folders), true);
}

void save::start(std::vector<const backup::BackupFolder*> folders, bool allFolders) {
    // Only one run at a time: a second click while task_ is set is ignored.
    if (task_) return;
    setButtonsEnabled(false);
    allFolders_ = allFolders;
    task_ = std::make_unique<backup::BackupTask>(store_, std::move(folders), ui_->chkOverwriteFiles->isChecked());
    // Connected before the thread starts, so no progress or end signal is emitted unheard.
    connect(task_.get(), &backup::BackupTask::progressed, this, &save::showProgress);
    connect(task_.get(), &backup::BackupTask::finished, this, &save::finish);
    ui_->prgCopie->setValue(0);
    ui_->prgCopie->setFormat(QString());
    ui_->prgCopie->show();
    task_->start();
}

void save::showProgress(const QString& folder, int folderNumber, int folderCount, int done, int total) {
    // Thousandths are computed in 64 bits so that 1000 * done cannot overflow an int. For example,
    // 3 of 8 gives 375, and a total of 0 shows a full bar.
    ui_->prgCopie->setValue(total ? static_cast<int>(1000LL * done / total) : 1000);
    const auto counts = QStringLiteral("%1 / %2").arg(done).arg(total);
    // With several folders the bar reads like "name (2/9) : 3 / 8"; with one folder, just "name :
    // 3 / 8".
    ui_->prgCopie->setFormat(folderCount > 1 ? QStringLiteral("%1 (%2/%3) : %4").arg(folder).arg(folderNumber).arg(folderCount).arg(counts)
                                             : QStringLiteral("%1 : %2").arg(folder, counts));
}

void save::finish() {
    // The task emitted this signal; it goes once the signal has returned.
    auto* task = task_.release();
    // The outcome read below stays valid, because deleteLater deletes the task only once control
    // is back in the event loop.
    task->deleteLater();
    ui_->prgCopie->hide();
    if (const auto message = backup::endOfRunMessage(task->outcome(), allFolders_)) {
        const auto text = ui::fromUtf8(message->text);
        const auto title = ui::fromUtf8(message->title);
        switch (message->kind) {
        case backup::MessageKind::Plain: ui::say(this, text, title); break;
        case backup::MessageKind::Information: ui::inform(this, text, title); break;
        case backup::MessageKind::Warning: ui::warn(this, text, title); break;
        }
    }
    setButtonsEnabled(true);
    emit backupEnded();
}

void save::setButtonsEnabled(bool enabled) {
    for (auto* button : buttons_) button->setEnabled(enabled);
}

void save::overwriteToggled(bool overwrite) {
    if (task_) task_->setOverwrite(overwrite);
}

}  // namespace vorkan
