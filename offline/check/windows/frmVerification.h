#pragma once
// "Vérifier les données": the data check's report, grouped by kind and by
// record with a count per group. Activating a line (double-click or Enter)
// asks for its record in its browser, and for a shop's slot when the line
// names one; "Copier" puts the report on the
// clipboard as the command line prints it.
#include <QWidget>

#include <memory>

#include "offline/check/data_problem.h"

class QTreeWidgetItem;

namespace Ui {
class frmVerification;
}

namespace vorkan::offline {

class OfflineContext;

class frmVerification final : public QWidget {
    Q_OBJECT

public:
    explicit frmVerification(OfflineContext& context, QWidget* parent = nullptr);
    ~frmVerification() override;

    // Checks the records in memory and the server folder again and shows the report.
    void checkAgain();

signals:
    // The record that a line of the report names.
    void recordRequested(vorkan::offline::RecordKind kind, qint64 record);
    // The shop's trade slot that a line names: shelf 0..5, slot 0..65.
    void shopSlotRequested(qint64 shop, int shelf, int slot);

private:
    void showProblems();
    void openRecordOf(QTreeWidgetItem* item);
    void copyReport();

    OfflineContext& context_;
    std::unique_ptr<Ui::frmVerification> ui_;
    check::DataProblems problems_;
};

}  // namespace vorkan::offline
