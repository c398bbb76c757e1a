/*
 * Works out, from an item record, the text and colour of each details label and which label groups
 * show. itemDetails fills the information labels first, then takes the visible groups from the
 * item type. It then fills the equipment, potion, script, spell or costume labels for the groups
 * that show. noItemDetails blanks only the information labels. Labels take Windows-1252 bytes, so
 * the file's own UTF-8 texts pass through setUtf8 or bytes().
 */
#include "offline/items/item_details.h"

#include "offline/data/record_names.h"
#include "server/item_types.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

namespace item_type = server::item_type;

constexpr std::int32_t kUnlimited = -1;
constexpr std::int32_t kNoProjectile = 0;

// The suite's own texts are UTF-8; labels take Windows-1252 like the records.
std::string bytes(std::string_view utf8) {
    return utf8ToCp1252(utf8);
}

void fillInformation(ItemDetails& details, const ItemRecord& item) {
    // A blank name is taken as an empty slot: fixed texts are shown, and the type, description and
    // rarity are not read.
    if (item.Nom.isBlank()) {
        details.setUtf8("lblNomItem", "Nom : <Vide>");
        details.setUtf8("lblTypeItem", "Type : Aucun");
        details.setUtf8("lblDesc", "Description :");
        details.set("lblRarete", "");
        return;
    }
    details.set("lblNomItem", "Nom : " + std::string(shownBytes(item.Nom)));
    details.setUtf8("lblTypeItem", "Type : " + std::string(records::itemTypeName(item.Type)));
    details.set("lblDesc", "Description : " + std::string(shownBytes(item.Description)));
    details.setUtf8("lblRarete", records::rarityName(item.Rarete));
}

// A name the server's files give, shown up to its first NUL like a record text.
std::string shownName(const std::string& cp1252) {
    return std::string(shownBytes(cp1252));
}

void fillEquipment(ItemDetails& details, const ItemRecord& item, const ItemNames& names) {
    for (const auto& binding : kItemColouredNumbers) {
        const auto value = binding.field.number(item);
        // Negative values show red and all others green; for example, -3 is red and 0 is green.
        details.set(binding.control, fieldText(binding.field, item), value < 0 ? ValueColour::Red : ValueColour::Green);
    }
    details.setFields(kItemPlainNumbers, item);
    details.set("lblClassReq",
                item.ClassReq == kNoItemClass ? bytes("Aucune") : shownName(names.className(item.ClassReq)));
    details.setUtf8("lblAccessReq", records::accessName(item.AccessReq));
    details.setUtf8("lblBonusNom", bonusCaption(item.Type));
    // Data1 serves as durability here, with -1 meaning no limit; potions read it as an amount, and
    // the script, spell and costume groups read it as a number.
    details.set("lblDurabilite", item.Data1 == kUnlimited ? bytes("Infinie") : std::to_string(item.Data1));
    details.set("lblNomProjectile",
                item.Data3 == kNoProjectile ? bytes("Aucun") : shownName(names.projectileName(item.Data3)));
}

void fillPotion(ItemDetails& details, const ItemRecord& item) {
    details.setUtf8("lblTypePotion", potionKind(item.Type));
    // Types up to kLastGainPotion add and later ones take away, so Data1 = 20 shows "+20" in green
    // for a gain potion and "-20" in red otherwise.
    const bool gain = item.Type <= item_type::kLastGainPotion;
    details.set("lblPotionModif", (gain ? "+" : "-") + std::to_string(item.Data1),
                gain ? ValueColour::Green : ValueColour::Red);
}

}  // namespace

std::array<bool, kItemGroupCount> itemGroupsOf(std::int32_t type) {
    // All groups start hidden; a type may turn on several, and equipment turns on three.
    std::array<bool, kItemGroupCount> groups{};
    const auto show = [&groups](ItemGroup group) { groups[static_cast<std::size_t>(group)] = true; };
    if (item_type::isEquipment(type)) {
        show(ItemGroup::Requirements);
        show(ItemGroup::Bonuses);
        show(ItemGroup::Others);
    }
    if (item_type::isPotion(type)) show(ItemGroup::Potion);
    if (type == item_type::kScripted) show(ItemGroup::Script);
    if (type == item_type::kSpellScroll) show(ItemGroup::Spell);
    if (type == item_type::kCostume) show(ItemGroup::Costume);
    return groups;
}

std::string_view potionKind(std::int32_t type) {
    const auto typeName = records::itemTypeName(type);
    return typeName.substr(typeName.size() - 3);
}

std::string_view bonusCaption(std::int32_t type) {
    return item_type::isWeapon(type) ? "Dommages : " : "Défense : ";
}

ItemDetails itemDetails(const ItemRecord& item, const ItemNames& names) {
    ItemDetails details;
    fillInformation(details, item);
    details.visible = itemGroupsOf(item.Type);
    // The equipment labels are filled under the Requirements group alone, since equipment turns
    // that group on together with Bonuses and Others.
    if (details.shows(ItemGroup::Requirements)) fillEquipment(details, item, names);
    if (details.shows(ItemGroup::Potion)) fillPotion(details, item);
    const auto data1 = std::to_string(item.Data1);
    if (details.shows(ItemGroup::Script)) details.set("lblNumScript", data1);
    if (details.shows(ItemGroup::Spell)) details.set("lblNumeroSort", data1);
    if (details.shows(ItemGroup::Costume)) details.set("lblNumeroCostume", data1);
    return details;
}

ItemDetails noItemDetails() {
    ItemDetails details;
    // Only the four information labels are blanked; other labels are left unset.
    for (const auto* label : {"lblNomItem", "lblTypeItem", "lblDesc", "lblRarete"}) details.set(label, "");
    return details;
}

}  // namespace vorkan::offline
