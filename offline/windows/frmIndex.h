#pragma once
// The record chooser: lists the records of the kind the main
// window asked for, and hands the chosen record to its editor.
#include <QWidget>

#include <memory>
#include <optional>

#include "offline/data/record_kinds.h"
#include "offline/data/record_rows.h"

namespace Ui {
class frmIndex;
}

namespace vorkan::offline {

class OfflineContext;

class frmIndex final : public QWidget {
    Q_OBJECT

public:
    explicit frmIndex(OfflineContext& context, QWidget* parent = nullptr);
    ~frmIndex() override;

signals:
    // A record was chosen: its number is the data's current record.
    void editRequested();
    // "Annuler" or the close box; the kind flags are cleared.
    void cancelled();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The kind the data's flags ask for, if any.
    std::optional<RecordKind> chosenKind() const;
    void edit();
    void cancel();

    OfflineContext& context_;
    std::unique_ptr<Ui::frmIndex> ui_;
    RecordRows rows_;
};

}  // namespace vorkan::offline
