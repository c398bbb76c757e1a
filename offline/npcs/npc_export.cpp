/*
 * Exports chosen NPCs to an HTML page and describes that export for the shared export window.
 * exportNpcs takes the records on the selected rows and builds the page with item names looked up
 * in the data. It then passes the page to writeNewPage with the NPC page naming. npcPageExport
 * returns one description holding the window's texts and a pointer to exportNpcs.
 */
#include "offline/npcs/npc_export.h"

#include "offline/data/html_pages.h"
#include "offline/npcs/npc_page.h"

namespace vorkan::offline {

Result<std::int32_t> exportNpcs(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                const std::vector<int>& selectedRows) {
    const auto page = npcPage(recordsOnRows<records::NpcRecord>(data, rows, selectedRows),
                              [&data](std::int32_t number) { return itemName(data, number); });
    return writeNewPage(store, page, kNpcPages);
}

const PageExport& npcPageExport() {
    // This is a function-local static, built on the first call and returned to every later caller.
    static const PageExport kExport{
        RecordKind::Npcs,
        "frmExporterNPCHTML",
        "Exportation des PNJ en HTML",
        "L'exportation au format HTML permet de faire une liste des PNJ afin de les mettre sur un site web.",
        "frmAideExportNPC",
        "Aide Exportation des PNJ",
        {
            "Format du fichier exporté : HTML",
            "Pourquoi ce format ? Tout simplement qu'il vous permettra de créer une liste de vos PNJ sur un site "
            "web, ou un forum acceptant la mise en forme html.",
            "La page créée se compose d'un tableau (<table>) de 9 colonnes, du nom du PNJ aux objets qu'il laisse tomber.",
            "L'affichage du tableau se fait via des propriétés CSS contenues dans le header de la page, ce qui "
            "permet une mise en forme rapide et propre.",
        },
        "PNJ",
        kNpcPages,
        &exportNpcs,
    };
    return kExport;
}

}  // namespace vorkan::offline
