#pragma once
// The record chooser: lists the records of the kind the main window asks
// for, and asks for the chosen one to be edited.
#include <QWidget>

#include <cstdint>
#include <memory>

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

    // Lists the records of `kind` under its caption and shows the window.
    void chooseFrom(RecordKind kind);

signals:
    void editRequested(vorkan::offline::RecordKind kind, std::int32_t number);
    // "Annuler" or the close box.
    void cancelled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void edit();

    OfflineContext& context_;
    std::unique_ptr<Ui::frmIndex> ui_;
    RecordKind kind_ = RecordKind::Npcs;
    RecordRows rows_;
};

}  // namespace vorkan::offline
