/*
 * Builds the HTML listing of chosen NPCs. npcColumns describes nine columns, each reading one
 * NpcRecord. Stored fields are read directly, and the behaviour and respawn texts are converted
 * from UTF-8 to Windows-1252. The drops cell is a list of lines from dropLines. npcPage points at
 * the chosen records in their given order and feeds them, with the columns, to one HtmlPage table.
 */
#include "offline/npcs/npc_page.h"

#include <array>
#include <vector>

#include "offline/data/html_page.h"
#include "offline/data/record_names.h"
#include "offline/data/record_text.h"
#include "offline/npcs/npc_texts.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

// The drops: "<item name> : 1/<chance>" for each slot that holds an item, the
// name without its padding.
std::vector<std::string> dropLines(const NpcRecord& npc, const ItemNameLookup& itemName) {
    std::vector<std::string> lines;
    for (const auto& drop : npc.Objets) {
        // Item 0 marks an empty slot and gives no line, so an NPC without drops yields no lines at
        // all.
        if (drop.Numero == 0) continue;
        // The page is in Windows-1252. The stored name keeps its bytes, while the UTF-8 chance
        // text is converted, for example "Hache : 1/20".
        lines.push_back(std::string(editableBytes(itemName(drop.Numero))) + " : " +
                        utf8ToCp1252(dropChanceText(drop.Chance)));
    }
    return lines;
}

// The order of this list is the order of the table's columns.
std::vector<PageColumn<NpcRecord>> npcColumns(const ItemNameLookup& itemName) {
    return {
        storedColumn(fieldRef<&NpcRecord::Nom>()),
        textColumn<NpcRecord>(
            "Comportement",
            [](const NpcRecord& npc) { return utf8ToCp1252(records::behaviourName(npc.Comportement)); }),
        storedColumn(fieldRef<&NpcRecord::Vie>()),
        storedColumn(fieldRef<&NpcRecord::Force>()),
        storedColumn(fieldRef<&NpcRecord::Defense>(), "Défense"),
        storedColumn(fieldRef<&NpcRecord::ExpDonne>(), "Expérience"),
        storedColumn(fieldRef<&NpcRecord::Dire>(), "Dialogue"),
        textColumn<NpcRecord>("Réapparition",
                              [](const NpcRecord& npc) { return utf8ToCp1252(regenerationText(npc.Apparition)); }),
        {"Objets", [itemName](const NpcRecord& npc) { return dropLines(npc, itemName); }},
    };
}

}  // namespace

std::string npcPage(std::span<const NpcRecord> chosen, const ItemNameLookup& itemName) {
    std::vector<const NpcRecord*> rows;
    // Rows point into chosen, which stays alive until the page is finished below.
    for (const auto& npc : chosen) rows.push_back(&npc);
    const auto columns = npcColumns(itemName);
    HtmlPage page("Liste des PNJ");
    page.table<NpcRecord>("PNJ", columns, rows);
    return page.finish();
}

}  // namespace vorkan::offline
