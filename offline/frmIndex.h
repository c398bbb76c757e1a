#pragma once
// The record chooser: lists the NPCs or the spells, for the kind the main
// window asked for, and hands the chosen record to its editor.
#include <QWidget>
#include <memory>

namespace Ui {
class frmIndex;
}

namespace vorkan::offline {

struct OfflineData;

class frmIndex final : public QWidget {
    Q_OBJECT

public:
    explicit frmIndex(OfflineData& data, QWidget* parent = nullptr);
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
    void edit();
    void cancel();

    OfflineData& data_;
    std::unique_ptr<Ui::frmIndex> ui_;
};

}  // namespace vorkan::offline
