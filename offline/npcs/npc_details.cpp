/*
 * Builds the label texts the NPC browser shows for one NPC, each function filling a fresh
 * RecordDetails keyed by the form's label names. Plain fields go through a table of field-to-label
 * bindings, and day and night, regeneration and behaviour get their own texts. The contents of one
 * drop slot are built separately, with the item's name obtained from the caller.
 */
#include "offline/npcs/npc_details.h"

#include <array>

#include "offline/data/record_names.h"
#include "offline/npcs/npc_texts.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

// Each entry ties one record field to the label that shows it. setFields walks the whole table for
// the given NPC.
constexpr std::array kNpcLabels{
    bind<&NpcRecord::Nom>("lblNom"),          bind<&NpcRecord::Dire>("lblDiscution"),
    bind<&NpcRecord::Vie>("lblVieMax"),       bind<&NpcRecord::Vision>("lblVision"),
    bind<&NpcRecord::Force>("lblSTR"),        bind<&NpcRecord::Defense>("lblDef"),
    bind<&NpcRecord::Vitesse>("lblSpeed"),    bind<&NpcRecord::Magie>("lblMagie"),
    bind<&NpcRecord::ExpDonne>("lblExpGive"), bind<&NpcRecord::ArmeRequise>("lblArme"),
    bind<&NpcRecord::Script>("lblScript"),
};

}  // namespace

RecordDetails npcDetails(const NpcRecord& npc) {
    RecordDetails details;
    details.setFields(kNpcLabels, npc);
    details.setUtf8("lblJN", dayNightText(npc.JourNuit));
    details.setUtf8("lblSecRegen", regenerationText(npc.Apparition));
    details.setUtf8("lblComportement", records::behaviourName(npc.Comportement));
    return details;
}

RecordDetails dropSlotDetails(const NpcRecord& npc, int slot,
                              const std::function<std::string(std::int32_t)>& itemName) {
    // Slots count from 1, so slot 1 reads Objets[0]. The caller keeps slot between 1 and 10.
    const auto& drop = npc.Objets[static_cast<std::size_t>(slot - 1)];
    RecordDetails details;
    details.setUtf8("lblScrItem", dropSlotCaption(slot));
    // The lookup is called even for item 0. droppedItemText then ignores the name it returns and
    // uses its own empty-slot text.
    details.setUtf8("lblNameItem", droppedItemText(drop.Numero, itemName(drop.Numero)));
    details.set("lblValueItem", std::to_string(drop.Nombre));
    details.setUtf8("lblChanceItem", dropChanceText(drop.Chance));
    return details;
}

}  // namespace vorkan::offline
