#pragma once
// What the item browser shows for one item: the "Informations" texts, which
// of the seven groups are visible (they depend on the item's type alone),
// and the text and colour of every value label, built from binding tables.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "offline/data/field_binding.h"
#include "offline/data/record_details.h"
#include "offline/records/records.h"

namespace vorkan::offline {

// An item's `ClassReq` when any class may use it ("Aucune").
inline constexpr std::int32_t kNoItemClass = -1;

// The groups of the item browser besides "Informations".
enum class ItemGroup { Requirements, Bonuses, Others, Script, Potion, Spell, Costume };
inline constexpr std::size_t kItemGroupCount = 7;

// Names the item's class and projectile numbers refer to (Windows-1252).
struct ItemNames {
    std::function<std::string(std::int32_t)> className;
    std::function<std::string(std::int32_t)> projectileName;
};

// The "Informations" labels, captions included, and the value labels of the
// visible groups.
struct ItemDetails : RecordDetails {
    std::array<bool, kItemGroupCount> visible{};

    bool shows(ItemGroup group) const { return visible[static_cast<std::size_t>(group)]; }
};

// Numbers shown in red when negative and in green otherwise.
inline constexpr std::array kItemColouredNumbers{
    bind<&records::ItemRecord::ForceReq>("lblForceReq"),     bind<&records::ItemRecord::DefReq>("lblDefReq"),
    bind<&records::ItemRecord::VitReq>("lblVitReq"),         bind<&records::ItemRecord::AddHP>("lblAddHP"),
    bind<&records::ItemRecord::AddMP>("lblAddMP"),           bind<&records::ItemRecord::AddSP>("lblAddSP"),
    bind<&records::ItemRecord::AddForce>("lblAddForce"),     bind<&records::ItemRecord::AddDef>("lblAddDef"),
    bind<&records::ItemRecord::AddVitesse>("lblAddVitesse"), bind<&records::ItemRecord::AddMagie>("lblAddMagie"),
    bind<&records::ItemRecord::AddExp>("lblAddExp"),
};
// Numbers shown in the text's usual colour.
inline constexpr std::array kItemPlainNumbers{
    bind<&records::ItemRecord::LevelReq>("lblLevelReq"),
    bind<&records::ItemRecord::Data2>("lblBonusValeur"),
    bind<&records::ItemRecord::VitesseAttaque>("lblVitesseAttaque"),
};

ItemDetails itemDetails(const records::ItemRecord& item, const ItemNames& names);
// No item selected: empty "Informations" labels and no group.
ItemDetails noItemDetails();

// The groups an item of `type` shows besides "Informations": the browser and
// the editor show the same ones.
std::array<bool, kItemGroupCount> itemGroupsOf(std::int32_t type);

// The kind of a potion (UTF-8): the last three characters of its type's
// name, "+HP" to "-SP".
std::string_view potionKind(std::int32_t type);

// The caption of `Data2` (UTF-8): "Dommages : " for weapons, "Défense : " otherwise.
std::string_view bonusCaption(std::int32_t type);

}  // namespace vorkan::offline
