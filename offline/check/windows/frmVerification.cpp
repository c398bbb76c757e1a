/*
 * Runs the data check and shows its problems as a tree: a top-level group per kind, then a group
 * per record, or the lines straight under the kind for problems of a whole kind, each group
 * captioned with its line count. checkAgain stores the check's result in problems_ and rebuilds
 * the tree from it. Each line and group carries its kind and record, plus shelf and slot for a
 * shop's trade slot, in item data roles. openRecordOf reads these roles back to emit the matching
 * signal. The copy button puts the report text on the clipboard.
 */
#include "offline/check/windows/frmVerification.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QStyle>

#include "offline/check/data_check.h"
#include "offline/data/windows/offline_context.h"
#include "ui/plain_text.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmVerification.h"

namespace vorkan::offline {
namespace {

// Where a line of the tree points: the kind (-1 for the server folder) and the record.
constexpr int kKindRole = Qt::UserRole;
constexpr int kRecordRole = Qt::UserRole + 1;
// And for a shop's trade slot, its shelf and slot; none on other lines.
constexpr int kShelfRole = Qt::UserRole + 2;
constexpr int kSlotRole = Qt::UserRole + 3;

// Gives "caption (count)", for example "Objets (3)".
QString withCount(const std::string& caption, int count) {
    return QStringLiteral("%1 (%2)").arg(ui::fromUtf8(caption)).arg(count);
}

QTreeWidgetItem* groupItem(QTreeWidgetItem* parent, const check::DataProblem& problem) {
    auto* item = new QTreeWidgetItem(parent);
    // A problem with no kind stores -1, the value openRecordOf reads as the server folder.
    item->setData(0, kKindRole, problem.kind ? static_cast<int>(*problem.kind) : -1);
    item->setData(0, kRecordRole, problem.record);
    return item;
}

}  // namespace

// The connections are made before checkAgain, so the window opens already showing a report.
frmVerification::frmVerification(OfflineContext& context, QWidget* parent)
    : QWidget(parent), context_(context), ui_(std::make_unique<Ui::frmVerification>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    // Long lines scroll sideways rather than end in an ellipsis.
    ui_->trvProblemes->header()->setStretchLastSection(false);
    connect(ui_->trvProblemes, &QTreeWidget::itemActivated, this, &frmVerification::openRecordOf);
    connect(ui_->cmdCopier, &QPushButton::clicked, this, &frmVerification::copyReport);
    // Closing only hides the window, so the widget and its problems_ stay for the next showing.
    connect(ui_->cmdFermer, &QPushButton::clicked, this, &frmVerification::hide);
    checkAgain();
}

frmVerification::~frmVerification() = default;

void frmVerification::checkAgain() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    problems_ = check::checkServer(context_.store(), context_.data());
    QApplication::restoreOverrideCursor();
    showProblems();
}

void frmVerification::showProblems() {
    auto* tree = ui_->trvProblemes;
    tree->clear();
    ui_->lblResume->setText(ui::fromUtf8(check::summaryText(problems_)));
    const auto errorIcon = style()->standardIcon(QStyle::SP_MessageBoxCritical);
    const auto warningIcon = style()->standardIcon(QStyle::SP_MessageBoxWarning);
    QTreeWidgetItem* kindGroup = nullptr;
    QTreeWidgetItem* recordGroup = nullptr;
    int inKind = 0;
    int inRecord = 0;
    const check::DataProblem* previous = nullptr;
    for (const auto& problem : problems_) {
        // A new kind group starts whenever the kind differs from the previous line's, so one group
        // per kind needs the problems of a kind to come one after another.
        if (!previous || previous->kind != problem.kind) {
            kindGroup = groupItem(tree->invisibleRootItem(), problem);
            // A kind group gets record 0, which openRecordOf ignores, so activating it opens
            // nothing.
            kindGroup->setData(0, kRecordRole, 0);
            recordGroup = nullptr;
            inKind = 0;
        }
        // A record's lines under its group; those of a whole kind straight under the kind.
        if (problem.record != 0 && (!recordGroup || previous->record != problem.record)) {
            // A new record group starts when the record differs from the previous line's; a record
            // group never carries over into a new kind, because recordGroup is reset there.
            recordGroup = groupItem(kindGroup, problem);
            inRecord = 0;
        }
        auto* line = new QTreeWidgetItem(problem.record != 0 ? recordGroup : kindGroup);
        line->setText(0, ui::fromUtf8(problem.text));
        // Names come from the files: shown as typed, never as markup.
        line->setToolTip(0, ui::plainToolTip(ui::fromUtf8(std::string(check::severityWord(problem.severity)) + " : " +
                                                          problem.line())));
        line->setIcon(0, problem.severity == check::Severity::Error ? errorIcon : warningIcon);
        // The line copies its group's kind value, so a line without a kind also reads as -1.
        line->setData(0, kKindRole, kindGroup->data(0, kKindRole));
        line->setData(0, kRecordRole, problem.record);
        // Only slot lines get a shelf role; openRecordOf tells them apart by whether that role is
        // valid.
        if (problem.slot) {
            line->setData(0, kShelfRole, static_cast<int>(problem.slot->shelf));
            line->setData(0, kSlotRole, static_cast<int>(problem.slot->slot));
        }
        // The caption is rewritten on every line with the running count, so after the last line it
        // holds the total: three lines give "(3)".
        kindGroup->setText(0, withCount(std::string(check::groupCaption(problem.kind)), ++inKind));
        if (problem.record != 0) recordGroup->setText(0, withCount(problem.subject(), ++inRecord));
        // Points into problems_, which is not changed during the loop.
        previous = &problem;
    }
    tree->expandAll();
    // Once for all lines: sizing on each insertion would cost a pass per line.
    tree->resizeColumnToContents(0);
    // An empty report leaves nothing to copy.
    ui_->cmdCopier->setEnabled(!problems_.empty());
    if (tree->topLevelItemCount() > 0) tree->setCurrentItem(tree->topLevelItem(0));
}

void frmVerification::openRecordOf(QTreeWidgetItem* item) {
    const int kind = item->data(0, kKindRole).toInt();
    const auto record = item->data(0, kRecordRole).toLongLong();
    // Lines under a kind group carry a record above 0, so only those reach the signals.
    if (kind < 0 || record <= 0) return;  // the server folder, or a whole kind
    const auto shelf = item->data(0, kShelfRole);
    if (shelf.isValid()) {
        emit shopSlotRequested(record, shelf.toInt(), item->data(0, kSlotRole).toInt());
        return;
    }
    emit recordRequested(static_cast<RecordKind>(kind), record);
}

void frmVerification::copyReport() {
    QGuiApplication::clipboard()->setText(ui::fromUtf8(check::reportText(problems_)));
    context_.showStatus(QStringLiteral("Rapport de vérification copié dans le presse-papiers"));
}

}  // namespace vorkan::offline
