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
    GameName, WebSite, Port,
    HpRegen, MpRegen, Scrolling, Scripting,
    MaxPlayers, MaxItems, MaxNpcs, MaxShops, MaxSpells, MaxMaps, MaxMapItems,
    MaxGuilds, MaxGuildMembers, MaxEmoticons, MaxLevel, MaxPartyMembers,
    PkLevel, BePkedLevel, PartyRangeLevel, MineMaxLevel,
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

// Missing file, sections or keys read as empty texts and switches "OFF".
DataValues loadDataConfig(const ServerStore& store);
// One edit of Data.ini: every key is written, in order; nothing else changes.
Status saveDataConfig(ServerStore& store, const DataValues& values);

}  // namespace vorkan::settings
