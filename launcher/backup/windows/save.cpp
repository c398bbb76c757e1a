/*
 * Backup window that runs one BackupTask at a time, with a tooltip on each button saying where it
 * copies, and shows the run's progress and its end-of-run message. The buttons stay disabled while
 * task_ holds a run. When finish runs, or a close stops the run, the outcome is read before the
 * task goes and a single message is shown through showEndOfRun. The overwrite box is read at start
 * and forwarded to a running task whenever it is toggled.
 */
#include "save.h"

#include <QCloseEvent>

#include "backup_task.h"
#include "ui/message_service.h"
#include "ui/plain_text.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_save.h"

namespace vorkan {
namespace {

QString destinationOf(const backup::BackupFolder& folder) {
    const auto backupName = QString::fromLatin1(folder.backup.data(), folder.backup.size());
    // An entry marked ownFilesOnly stands for the server folder's own files, so its tooltip says
    // what is left out rather than naming a source folder.
    if (folder.ownFilesOnly) {
        return QStringLiteral(
                   "Copie les fichiers du dossier du serveur (sans ses sous-dossiers ni les programmes "
                   "de Vorkan Editeur) dans « %1 »")
            .arg(backupName);
    }
    return QStringLiteral("Copie « %1 » dans « %2 »")
        .arg(QString::fromLatin1(folder.source.data(), folder.source.size()), backupName);
}

}  // namespace

save::save(ServerStore& store, QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::save>()), store_(store) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::closeForGoodOnClose(this);

    // Ten buttons, matching the array's size in the header, disabled and enabled together.
    buttons_ = {ui_->bkupMaps,    ui_->bkupClasses, ui_->bkupAccounts, ui_->bkupItems,  ui_->bkupNPC,
                ui_->bkupScripts, ui_->bkupShops,   ui_->bkupSpells,   ui_->bkupConfig, ui_->bkupAll};
    for (const auto& folder : backup::kBackupFolders) {
        auto* button = findChild<QPushButton*>(QString::fromLatin1(folder.button.data(), folder.button.size()));
        button->setToolTip(ui::plainToolTip(destinationOf(folder)));
        connect(button, &QPushButton::clicked, this, [this, &folder] { backupFolder(folder); });
    }
    ui_->bkupAll->setToolTip(QStringLiteral("Copie tout ce qui précède, chaque dossier dans sa sauvegarde"));
    // The folder as the disk spells it, which Windows-1252 may not hold.
    ui_->lblDestination->setToolTip(ui::plainToolTip(QString::fromStdU16String(store_.root().u16string())));
    connect(ui_->bkupAll, &QPushButton::clicked, this, &save::backupAll);
    connect(ui_->chkOverwriteFiles, &QCheckBox::toggled, this, &save::overwriteToggled);
}

save::~save() = default;

void save::closeEvent(QCloseEvent* event) {
    // The default answer is No; refusing keeps the window open and the run going.
    if (task_ && !ui::askYesNo(this, QStringLiteral("Une sauvegarde est en cours. L'arrêter ?"), {},
                               ui::MessageIcon::Question, ui::Answer::No)) {
        event->ignore();
        return;
    }
    // The run may have ended while the question was open, with its message.
    if (task_) {
        task_->cancelAndWait();
        // Copied out, since outcome() returns a reference into the task that is destroyed next.
        const auto outcome = task_->outcome();
        // Destroying the task drops its pending signals: this is the run's one message.
        task_.reset();
        showEndOfRun(outcome);
    }
    event->accept();
}

void save::backupFolder(const backup::BackupFolder& folder) {
    start({&folder}, false);
}

void save::backupAll() {
    std::vector<const backup::BackupFolder*> folders;
    for (const auto& folder : backup::kBackupFolders) folders.push_back(&folder);
    start(std::move(folders), true);
}

void save::start(std::vector<const backup::BackupFolder*> folders, bool allFolders) {
    // A second click while a run holds task_ is ignored.
    if (task_) return;
    setButtonsEnabled(false);
    allFolders_ = allFolders;
    task_ = std::make_unique<backup::BackupTask>(store_, std::move(folders), ui_->chkOverwriteFiles->isChecked());
    connect(task_.get(), &backup::BackupTask::progressed, this, &save::showProgress);
    // Connected before the thread starts, so no queued progress or end signal goes unheard.
    connect(task_.get(), &backup::BackupTask::finished, this, &save::finish);
    ui_->prgCopie->setValue(0);
    ui_->prgCopie->setFormat(QString());
    ui_->prgCopie->show();
    task_->start();
}

void save::showProgress(int permille, const QString& text) {
    // BackupTask has already turned the copy into thousandths and bar text, and it only sends them
    // when they change.
    ui_->prgCopie->setValue(permille);
    ui_->prgCopie->setFormat(text);
}

void save::finish() {
    // The task emitted this signal; it goes once the signal has returned.
    auto* task = task_.release();
    // The outcome read below stays valid, because deleteLater deletes the task only once control
    // is back in the event loop.
    task->deleteLater();
    ui_->prgCopie->hide();
    showEndOfRun(task->outcome());
    setButtonsEnabled(true);
    emit backupEnded();
}

void save::showEndOfRun(const backup::RunOutcome& outcome) {
    // Both finish and a close that stopped the run come here, once per run.
    const auto message = backup::endOfRunMessage(outcome, allFolders_);
    const auto text = ui::fromUtf8(message.text);
    const auto title = ui::fromUtf8(message.title);
    switch (message.kind) {
    case backup::MessageKind::Plain: ui::say(this, text, title); break;
    case backup::MessageKind::Information: ui::inform(this, text, title); break;
    // Only warnings carry the details text.
    case backup::MessageKind::Warning: ui::warn(this, text, title, ui::fromUtf8(message.details)); break;
    }
}

void save::setButtonsEnabled(bool enabled) {
    for (auto* button : buttons_) button->setEnabled(enabled);
}

void save::overwriteToggled(bool overwrite) {
    // Without a running task, the box's state is simply read by the next start.
    if (task_) task_->setOverwrite(overwrite);
}

}  // namespace vorkan
