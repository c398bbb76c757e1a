#pragma once
#include "offline/data/windows/frmExporterHTML.h"
#include "offline/spells/spell_export.h"

namespace vorkan::offline {

// The export window on the spells.
class frmExporterSortHTML final : public frmExporterHTML {
public:
    explicit frmExporterSortHTML(OfflineContext& context, QWidget* parent = nullptr)
        : frmExporterHTML(context, spellPageExport(), parent) {}
};

}  // namespace vorkan::offline
