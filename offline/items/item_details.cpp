#include "offline/items/item_details.h"

#include "offline/data/record_names.h"
#include "server/item_types.h"
#include "store/cp1252.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

namespace item_type = server::item_type;

constexpr std::int32_t kNoClass = -1;
constexpr std::int32_t kUnlimited = -1;
constexpr std::int32_t kNoProjectile = 0;

// The suite's own texts are UTF-8; labels take Windows-1252 like the records.
std::string bytes(std::string_view utf8) {
    return utf8ToCp1252(utf8);
}

void fillInformation(ItemDetails& details, const ItemRecord& item) {
    if (item.Nom.isBlank()) {
        details.name = bytes("Nom : <Vide>");
        details.type = bytes("Type : Aucun");
        details.description = bytes("Description :");
        return;
    }
    details.name = "Nom : " + item.Nom.str();
    details.type = bytes("Type : ") + bytes(records::itemTypeName(item.Type));
    details.description = "Description : " + item.Description.str();
    details.rarity = bytes(records::rarityName(item.Rarete));
}

void fillEquipment(ItemDetails& details, const ItemRecord& item, const ItemNames& names) {
    auto& values = details.values;
    for (const auto& binding : kItemColouredNumbers) {
        const auto value = binding.field.number(item);
        values[binding.control] = {fieldText(binding.field, item), value < 0 ? ValueColour::Red : ValueColour::Green};
    }
    for (const auto& binding : kItemPlainNumbers) values[binding.control] = {fieldText(binding.field, item)};
    values["lblClassReq"] = {item.ClassReq == kNoClass ? bytes("Aucune") : names.className(item.ClassReq)};
    values["lblAccessReq"] = {bytes(records::accessName(item.AccessReq))};
    values["lblBonusNom"] = {bytes(bonusCaption(item.Type))};
    values["lblDurabilite"] = {item.Data1 == kUnlimited ? bytes("Infinie") : std::to_string(item.Data1)};
    values["lblNomProjectile"] = {item.Data3 == kNoProjectile ? bytes("Aucun") : names.projectileName(item.Data3)};
}

void fillPotion(ItemDetails& details, const ItemRecord& item) {
    details.values["lblTypePotion"] = {bytes(potionKind(item.Type))};
    const bool gain = item.Type <= item_type::kLastGainPotion;
    details.values["lblPotionModif"] = {(gain ? "+" : "-") + std::to_string(item.Data1),
                                        gain ? ValueColour::Green : ValueColour::Red};
}

}  // namespace

std::array<bool, kItemGroupCount> itemGroupsOf(std::int32_t type) {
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
    if (details.shows(ItemGroup::Requirements)) fillEquipment(details, item, names);
    if (details.shows(ItemGroup::Potion)) fillPotion(details, item);
    const auto data1 = std::to_string(item.Data1);
    if (details.shows(ItemGroup::Script)) details.values["lblNumScript"] = {data1};
    if (details.shows(ItemGroup::Spell)) details.values["lblNumeroSort"] = {data1};
    if (details.shows(ItemGroup::Costume)) details.values["lblNumeroCostume"] = {data1};
    return details;
}

}  // namespace vorkan::offline
