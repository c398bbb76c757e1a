/*
 * Connects the items to the shared page export. The selected list rows become item records,
 * itemPage renders them, and writeNewPage stores the page under the items' page name.
 * itemPageExport bundles that export with the texts of the export and help windows, so a generic
 * export window can drive it.
 */
#include "offline/items/item_export.h"

#include "offline/data/html_pages.h"
#include "offline/items/item_page.h"

namespace vorkan::offline {

std::vector<records::ItemRecord> itemsOnRows(const OfflineData& data, const RecordRows& rows,
                                             const std::vector<int>& selectedRows) {
    return recordsOnRows<records::ItemRecord>(data, rows, selectedRows);
}

Result<std::int32_t> exportItems(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                 const std::vector<int>& selectedRows) {
    // Resolves the rows, renders the page, then writes it, in that order. The returned Result is
    // writeNewPage's file number or its failure.
    return writeNewPage(store, itemPage(itemsOnRows(data, rows, selectedRows)), kItemPages);
}

const PageExport& itemPageExport() {
    // A function-local static, built once on first call. Every caller gets a reference to the same
    // object, which stays valid until the program ends.
    static const PageExport kExport{
        RecordKind::Items,
        "frmExporterItemHTML",
        "Exportation en HTML",
        "L'exportation au format HTML permet de faire une liste des objets afin de les mettre sur un site web.",
        "frmAideExportItem",
        "Aide Exportation",
        {
            "Format du fichier exporté : HTML",
            "Pourquoi ce format ? Tou simplement qu'il vous permettra de créer une liste de vos objets sur un site "
            "web, ou un forum acceptant la mise en forme html.",
            "La page crée se compose d'un tableau (<table>) et de 3 colonnes (Nom, Type et Description).",
            "L'affichage du tableau ce fait via des propriétés CSS contenue dans le header de la page, ce qui permet "
            "une mise en forme rapide et propre.",
        },
        "objets",
        kItemPages,
        &exportItems,
    };
    return kExport;
}

}  // namespace vorkan::offline
