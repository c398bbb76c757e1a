#pragma once
#include <QMainWindow>
#include <QPointer>

#include <memory>

#include "offline/data/record_rows.h"

namespace Ui {
class frmExporterItemHTML;
}

namespace vorkan::offline {

class OfflineContext;
class frmAideExportItem;

// Writes the items chosen in its list (click, shift-click, control-click)
// as a web page to a new numbered file of the HTML folder. The list is
// filled once, when the window is created; "Fermer" and the close box only
// hide the window.
class frmExporterItemHTML final : public QMainWindow {
    Q_OBJECT

public:
    explicit frmExporterItemHTML(OfflineContext& context, QWidget* parent = nullptr);
    ~frmExporterItemHTML() override;

private:
    void exportSelected();
    void showHelp();

    OfflineContext& context_;
    std::unique_ptr<Ui::frmExporterItemHTML> ui_;
    RecordRows rows_;
    QPointer<frmAideExportItem> help_;
};

}  // namespace vorkan::offline
