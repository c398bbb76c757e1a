#include "data_config.h"

#include "launcher/value_text.h"
#include "store/ini_edit.h"
#include "store/server_store.h"

namespace vorkan::settings {

using S = DataSetting;

const std::array<DataKey, kDataSettingCount> kDataReads = {{
    {S::GameName, "CONFIG", "GameName", false},
    {S::MaxPlayers, "MAX", "MAX_PLAYERS", false},
    {S::MaxItems, "MAX", "MAX_ITEMS", false},
    {S::MaxNpcs, "MAX", "MAX_NPCS", false},
    {S::MaxShops, "MAX", "MAX_SHOPS", false},
    {S::MaxSpells, "MAX", "MAX_SPELLS", false},
    {S::MaxMaps, "MAX", "MAX_MAPS", false},
    {S::MaxMapItems, "MAX", "MAX_MAP_ITEMS", false},
    {S::MaxGuilds, "MAX", "MAX_GUILDS", false},
    {S::MaxGuildMembers, "MAX", "MAX_GUILD_MEMBERS", false},
    {S::MaxEmoticons, "MAX", "MAX_EMOTICONS", false},
    {S::MaxLevel, "MAX", "MAX_LEVEL", false},
    {S::Scripting, "CONFIG", "Scripting", true},
    {S::Scrolling, "CONFIG", "Scrolling", true},
    {S::MaxPartyMembers, "MAX", "MAX_PARTY_MEMBERS", false},
    {S::HpRegen, "CONFIG", "HPRegen", true},
    {S::MpRegen, "CONFIG", "MPRegen", true},
    {S::WebSite, "CONFIG", "WebSite", false},
    {S::Port, "CONFIG", "Port", false},
    {S::PkLevel, "niveau", "PK", false},
    {S::BePkedLevel, "niveau", "BEPKED", false},
    {S::PartyRangeLevel, "AJOUT", "PARTYRANGELVL", false},
    {S::MineMaxLevel, "AJOUT", "NiveauMineMAX", false},
}};

const std::array<DataKey, kDataSettingCount> kDataWrites = {{
    {S::GameName, "CONFIG", "GameName", false},
    {S::MaxPlayers, "MAX", "Max_Players", false},
    {S::MaxItems, "MAX", "Max_Items", false},
    {S::MaxNpcs, "MAX", "Max_NPCS", false},
    {S::MaxShops, "MAX", "MAX_SHOPS", false},
    {S::MaxSpells, "MAX", "MAX_SPELLS", false},
    {S::MaxMaps, "MAX", "MAX_MAPS", false},
    {S::MaxMapItems, "MAX", "MAX_MAP_ITEMS", false},
    {S::MaxGuilds, "MAX", "MAX_GUILDS", false},
    {S::MaxGuildMembers, "MAX", "MAX_GUILD_MEMBERS", false},
    {S::MaxEmoticons, "MAX", "MAX_EMOTICONS", false},
    {S::MaxLevel, "MAX", "MAX_LEVEL", false},
    {S::MaxPartyMembers, "MAX", "MAX_PARTY_MEMBERS", false},
    {S::WebSite, "CONFIG", "website", false},
    {S::Port, "CONFIG", "port", false},
    {S::PkLevel, "niveau", "PK", false},
    {S::BePkedLevel, "niveau", "BEPKED", false},
    {S::PartyRangeLevel, "AJOUT", "PARTYRANGELVL", false},
    {S::MineMaxLevel, "AJOUT", "NiveauMineMax", false},
    {S::HpRegen, "CONFIG", "HPRegen", true},
    {S::MpRegen, "CONFIG", "MPRegen", true},
    {S::Scrolling, "CONFIG", "Scrolling", true},
    {S::Scripting, "CONFIG", "Scripting", true},
}};

std::string_view switchShown(std::string_view stored) {
    return launcher::isWholeNumberOne(launcher::trimSpaces(stored)) ? kSwitchOn : kSwitchOff;
}

std::string_view switchStored(std::string_view shown) { return shown == kSwitchOn ? "1" : "0"; }

DataValues loadDataConfig(const ServerStore& store) {
    DataValues values;
    for (const auto& read : kDataReads) {
        const std::string stored = store.readIni(kDataIni, read.section, read.key);
        values[read.setting] = read.isSwitch ? std::string(switchShown(stored)) : stored;
    }
    values[S::GameName] = std::string(launcher::trimSpaces(values[S::GameName]));
    return values;
}

Status saveDataConfig(ServerStore& store, const DataValues& values) {
    IniEdit edit(store, kDataIni);
    for (const auto& write : kDataWrites) {
        const std::string& value = values[write.setting];
        edit.write(write.section, write.key, write.isSwitch ? switchStored(value) : std::string_view(value));
    }
    return edit.commit();
}

}  // namespace vorkan::settings
