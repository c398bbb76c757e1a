#pragma once
#include <QWidget>

#include <memory>

namespace Ui {
class frmAideExportItem;
}

namespace vorkan::offline {

// Help on the item export: the page's format and layout. "Fermer" hides it.
class frmAideExportItem final : public QWidget {
    Q_OBJECT

public:
    explicit frmAideExportItem(QWidget* parent = nullptr);
    ~frmAideExportItem() override;

private:
    std::unique_ptr<Ui::frmAideExportItem> ui_;
};

}  // namespace vorkan::offline
