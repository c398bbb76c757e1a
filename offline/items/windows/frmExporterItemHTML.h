#pragma once
#include "offline/data/windows/frmExporterHTML.h"
#include "offline/items/item_export.h"

namespace vorkan::offline {

// The export window on the items.
class frmExporterItemHTML final : public frmExporterHTML {
public:
    explicit frmExporterItemHTML(OfflineContext& context, QWidget* parent = nullptr)
        : frmExporterHTML(context, itemPageExport(), parent) {}
};

}  // namespace vorkan::offline
