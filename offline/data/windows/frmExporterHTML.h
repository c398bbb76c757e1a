#pragma once
#include <QMainWindow>
#include <QPointer>

#include <memory>

#include "offline/data/page_export.h"
#include "offline/data/record_rows.h"

namespace Ui {
class frmExporterHTML;
}

namespace vorkan::offline {

class OfflineContext;
class frmAideExport;

// Writes the records of one kind chosen in its list (click, shift-click,
// control-click) as a web page to a new numbered file of the HTML folder.
// The list is filled once, when the window is created; "Fermer" and the
// close box only hide the window.
class frmExporterHTML : public QMainWindow {
    Q_OBJECT

public:
    frmExporterHTML(OfflineContext& context, const PageExport& kind, QWidget* parent = nullptr);
    ~frmExporterHTML() override;

private:
    void exportSelected();
    void showHelp();

    OfflineContext& context_;
    const PageExport& kind_;
    std::unique_ptr<Ui::frmExporterHTML> ui_;
    RecordRows rows_;
    QPointer<frmAideExport> help_;
};

}  // namespace vorkan::offline
