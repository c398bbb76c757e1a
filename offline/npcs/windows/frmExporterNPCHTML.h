#pragma once
#include "offline/data/windows/frmExporterHTML.h"
#include "offline/npcs/npc_export.h"

namespace vorkan::offline {

// The export window on the NPCs.
class frmExporterNPCHTML final : public frmExporterHTML {
public:
    explicit frmExporterNPCHTML(OfflineContext& context, QWidget* parent = nullptr)
        : frmExporterHTML(context, npcPageExport(), parent) {}
};

}  // namespace vorkan::offline
