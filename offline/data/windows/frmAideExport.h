#pragma once
#include <QWidget>

#include <memory>

#include "offline/data/page_export.h"

namespace Ui {
class frmAideExport;
}

namespace vorkan::offline {

// Help on one kind's export: the page's format and layout. "Fermer" hides it.
class frmAideExport final : public QWidget {
    Q_OBJECT

public:
    explicit frmAideExport(const PageExport& kind, QWidget* parent = nullptr);
    ~frmAideExport() override;

private:
    std::unique_ptr<Ui::frmAideExport> ui_;
};

}  // namespace vorkan::offline
