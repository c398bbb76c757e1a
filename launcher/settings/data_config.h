#pragma once
// The game's main settings in Data.ini, as the configuration editor shows
// and saves them: text settings exactly as stored, switches as "ON"/"OFF".
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::settings {

inline constexpr std::string_view kDataIni = "Data.ini";

enum class DataSetting : std::size_t {
    GameName,
    WebSite,
    Port,
    HpRegen,
    MpRegen,
    Scrolling,
    Scripting,
    MaxPlayers,
    MaxItems,
    MaxNpcs,
    MaxShops,
    MaxSpells,
    MaxMaps,
    MaxMapItems,
    MaxGuilds,
    MaxGuildMembers,
    MaxEmoticons,
    MaxLevel,
    MaxPartyMembers,
    PkLevel,
    BePkedLevel,
    PartyRangeLevel,
    MineMaxLevel,
};
inline constexpr std::size_t kDataSettingCount = 23;

struct DataKey {
    DataSetting setting;
    std::string_view section;
    std::string_view key;  // spelled as the editor reads it, or as it writes it
    bool isSwitch;
};

// The reads when the window opens, in the editor's order.
extern const std::array<DataKey, kDataSettingCount> kDataReads;
// The writes of a save, in order, with the spelling the server expects.
extern const std::array<DataKey, kDataSettingCount> kDataWrites;

class DataValues {
public:
    std::string& operator[](DataSetting setting) { return values_[static_cast<std::size_t>(setting)]; }
    const std::string& operator[](DataSetting setting) const { return values_[static_cast<std::size_t>(setting)]; }

private:
    std::array<std::string, kDataSettingCount> values_;
};

inline constexpr std::string_view kSwitchOn = "ON";
inline constexpr std::string_view kSwitchOff = "OFF";

// "ON" when the stored value is the number 1, "OFF" for anything else.
std::string_view switchShown(std::string_view stored);
// "1" for exactly "ON", "0" for any other text.
std::string_view switchStored(std::string_view shown);

// The settings that hold a whole number, with the label the window shows
// beside each.
struct NumberSetting {
    DataSetting setting;
    std::string_view label;  // UTF-8
};
extern const std::array<NumberSetting, 17> kNumberSettings;

// Missing file, sections or keys read as empty texts and switches "OFF".
// Fails when the file is there but cannot be read (longer than any server reads).
Result<DataValues> loadDataConfig(const ServerStore& store);

// Refuses number settings whose text the user changed to something other
// than a whole number, naming each one; what the file already held passes.
Status checkDataNumbers(const DataValues& shown, const DataValues& edited);

// One edit of Data.ini, in the order of kDataWrites: the keys whose text
// differs from what the window showed, and those the file lacks. Every
// other line stays as it is, quotes, spaces and long values included.
Status saveDataConfig(ServerStore& store, const DataValues& shown, const DataValues& edited);

}  // namespace vorkan::settings
