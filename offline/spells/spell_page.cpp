/*
 * Renders chosen spells as one HTML table. spellColumns defines nine columns. Stored fields are
 * shown as stored, the type and sound numbers are turned into text, and the class name comes from
 * the caller's lookup. spellPage fills an HtmlPage with them.
 */
#include "offline/spells/spell_page.h"

#include <vector>

#include "offline/data/html_page.h"
#include "offline/data/record_names.h"
#include "offline/spells/spell_values.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

using records::SpellRecord;

// The lookup is copied into its column's lambda. The type name is converted from UTF-8 to
// Windows-1252, the encoding the class names already use.
std::vector<PageColumn<SpellRecord>> spellColumns(const ClassNameLookup& className) {
    return {
        storedColumn(fieldRef<&SpellRecord::Nom>()),
        textColumn<SpellRecord>(
            "Type", [](const SpellRecord& spell) { return utf8ToCp1252(records::spellTypeName(spell.Type)); }),
        textColumn<SpellRecord>("Classe", [className](const SpellRecord& spell) { return className(spell.ClassReq); }),
        storedColumn(fieldRef<&SpellRecord::NivReq>(), "Niveau"),
        storedColumn(fieldRef<&SpellRecord::CoutMP>(), "Coût MP"),
        storedColumn(fieldRef<&SpellRecord::Portee>(), "Portée"),
        storedColumn(fieldRef<&SpellRecord::Temps>(), "Durée"),
        storedColumn(fieldRef<&SpellRecord::Cycle>(), "Cycles"),
        textColumn<SpellRecord>("Son", [](const SpellRecord& spell) { return soundFileName(spell.Son); }),
    };
}

}  // namespace

std::string spellPage(std::span<const SpellRecord> chosen, const ClassNameLookup& className) {
    // The rows point into chosen, which stays alive for the whole call.
    std::vector<const SpellRecord*> rows;
    for (const auto& spell : chosen) rows.push_back(&spell);
    const auto columns = spellColumns(className);
    HtmlPage page("Liste des sorts");
    page.table<SpellRecord>("Sorts", columns, rows);
    return page.finish();
}

}  // namespace vorkan::offline
