/*
 * Builds the spell export. exportSpells takes the records on the selected rows and renders them
 * with spellPage, naming each class through classRequirementName on the store. It then gives the
 * page to writeNewPage under kSpellPages. spellPageExport joins that function with the export
 * window's texts.
 */
#include "offline/spells/spell_export.h"

#include "offline/data/html_pages.h"
#include "offline/spells/spell_page.h"
#include "offline/spells/spell_values.h"

namespace vorkan::offline {

Result<std::int32_t> exportSpells(ServerStore& store, const OfflineData& data, const RecordRows& rows,
                                  const std::vector<int>& selectedRows) {
    const auto page = spellPage(recordsOnRows<records::SpellRecord>(data, rows, selectedRows),
                                [&store](std::int32_t classReq) { return classRequirementName(store, classReq); });
    return writeNewPage(store, page, kSpellPages);
}

const PageExport& spellPageExport() {
    // The export is built on the first call and lives for the rest of the program, so callers may
    // keep the returned reference.
    static const PageExport kExport{
        RecordKind::Spells,
        "frmExporterSortHTML",
        "Exportation des sorts en HTML",
        "L'exportation au format HTML permet de faire une liste des sorts afin de les mettre sur un site web.",
        "frmAideExportSort",
        "Aide Exportation des sorts",
        {
            "Format du fichier exporté : HTML",
            "Pourquoi ce format ? Tout simplement qu'il vous permettra de créer une liste de vos sorts sur un site "
            "web, ou un forum acceptant la mise en forme html.",
            "La page créée se compose d'un tableau (<table>) et de 9 colonnes (Nom, Type, Classe, Niveau, Coût MP, "
            "Portée, Durée, Cycles et Son).",
            "L'affichage du tableau se fait via des propriétés CSS contenues dans le header de la page, ce qui "
            "permet une mise en forme rapide et propre.",
        },
        "sorts",
        kSpellPages,
        &exportSpells,
    };
    return kExport;
}

}  // namespace vorkan::offline
