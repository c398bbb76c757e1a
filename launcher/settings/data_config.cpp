/*
 * Maps each Data.ini setting to its section and key twice, once for reading and once for writing,
 * because the two tables differ in key spelling and order. Loading reads each entry of kDataReads
 * into a DataValues and turns switches into ON or OFF. Checking refuses edited number texts that
 * are not whole numbers. Saving walks kDataWrites and gives IniEdit both the shown and the edited
 * text of each key, then commits once.
 */
#include "data_config.h"

#include "launcher/value_text.h"
#include "store/cp1252.h"
#include "store/ini_edit.h"
#include "store/server_store.h"

namespace vorkan::settings {

using S = DataSetting;

// Each entry names its own setting, so the order only decides the order of reads. Each of the 23
// settings appears exactly once.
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

// Several keys are spelled differently from kDataReads (Max_Players, Max_NPCS, website, port,
// NiveauMineMax), and the four switches come last.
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

// These are the 17 settings checked as whole numbers: every setting except the name, the web site
// and the four switches.
const std::array<NumberSetting, 17> kNumberSettings = {{
    {S::MaxPlayers, "Joueurs MAX"},
    {S::MaxItems, "Max Items"},
    {S::MaxNpcs, "Max NPC's"},
    {S::MaxShops, "Max Shops"},
    {S::MaxSpells, "Max Sorts"},
    {S::MaxMaps, "Max Maps"},
    {S::MaxMapItems, "Max Map Items"},
    {S::MaxGuilds, "Max Guildes"},
    {S::MaxGuildMembers, "Max membres guilde"},
    {S::MaxEmoticons, "Max Emoticones"},
    {S::MaxLevel, "Level MAX"},
    {S::MaxPartyMembers, "membres max  de l'union"},
    {S::Port, "Port"},
    {S::PkLevel, "Niveau pour PK"},
    {S::BePkedLevel, "Niveau pour etre PK"},
    {S::PartyRangeLevel, "Niveau d'écart pour une union"},
    {S::MineMaxLevel, "Niveau Maximal Pour les Mines"},
}};

std::string_view switchShown(std::string_view stored) {
    // Spaces around the stored value are ignored, so " 1 " shows ON. Any other text, including an
    // empty one, shows OFF.
    return launcher::isWholeNumberOne(launcher::trimSpaces(stored)) ? kSwitchOn : kSwitchOff;
}

std::string_view switchStored(std::string_view shown) {
    // Only an exact match counts: "on" or " ON" both store 0.
    return shown == kSwitchOn ? "1" : "0";
}

Result<DataValues> loadDataConfig(const ServerStore& store) {
    DataValues values;
    const auto file = store.readIniFile(kDataIni);
    if (!file) return Result<DataValues>::failure(file.message());
    for (const auto& read : kDataReads) {
        const std::string stored = file.value().read(read.section, read.key, kLauncherValueLimit);
        // Switches hold ON or OFF from here on, so the shown values that saveDataConfig later
        // receives use those texts.
        values[read.setting] = read.isSwitch ? std::string(switchShown(stored)) : stored;
    }
    // Only the game name loses its surrounding spaces. Other texts stay exactly as stored, so an
    // unchanged one still compares equal to the file on save.
    values[S::GameName] = std::string(launcher::trimSpaces(values[S::GameName]));
    return values;
}

Status checkDataNumbers(const DataValues& shown, const DataValues& edited) {
    std::string refused;
    for (const auto& number : kNumberSettings) {
        const auto& text = edited[number.setting];
        // A number text the user left unchanged passes even if it is not a whole number, such as a
        // stored "abc" saved untouched. An edited "12a" is listed as refused.
        if (text == shown[number.setting] || launcher::parseInteger(text)) continue;
        refused += "\n- « " + std::string(number.label) + " » : " + inQuotes(text);
    }
    // All refused settings are reported together, each on its own line with its label and its
    // quoted text.
    if (refused.empty()) return Status::success();
    return Status::failure("Ces valeurs doivent être des nombres entiers :" + refused + "\n\nRien n'a été enregistré.");
}

Status saveDataConfig(ServerStore& store, const DataValues& shown, const DataValues& edited) {
    IniEdit edit(store, kDataIni);
    for (const auto& write : kDataWrites) {
        const std::string& before = shown[write.setting];
        const std::string& after = edited[write.setting];
        // Both sides are turned back into 1 or 0, so an untouched switch compares equal. A stored
        // " 1 " shown as ON is therefore treated as unchanged.
        if (write.isSwitch) {
            edit.update(write.section, write.key, switchStored(before), switchStored(after));
        } else {
            edit.update(write.section, write.key, before, after);
        }
    }
    // The single commit gives the outcome of the whole edit.
    return edit.commit();
}

}  // namespace vorkan::settings
