#include "offline/data/startup_settings.h"

#include <algorithm>

#include "offline/data/ini_number.h"
#include "offline/data/record_kinds.h"
#include "server/classes.h"
#include "store/server_store.h"

namespace vorkan::offline {
namespace {

std::int32_t readNumber(const IniValues& file, std::string_view section, std::string_view key) {
    return iniNumber(file.read(section, key, kOfflineValueLimit));
}

std::int32_t readCount(const IniValues& data, std::string_view key, std::vector<std::string>& notices) {
    const auto count = readNumber(data, "MAX", key);
    if (count > kMaxRecordCount) {
        notices.push_back(std::string(key) + " vaut " + std::to_string(count) + " : seuls les " +
                          std::to_string(kMaxRecordCount) +
                          " premiers sont chargés (les listes ne peuvent pas en montrer davantage)");
    }
    return std::clamp(count, 0, kMaxRecordCount);
}

std::int32_t readMaxClasses(const ServerStore& store, std::vector<std::string>& notices) {
    const auto maxClasses = iniNumber(server::maxClassesText(store, kOfflineValueLimit));
    if (maxClasses <= kMaxClassNumber) return maxClasses;
    notices.push_back("MaxClasses vaut " + std::to_string(maxClasses) + " : seules les classes 0 à " +
                      std::to_string(kMaxClassNumber) + " sont proposées");
    return kMaxClassNumber;
}

}  // namespace

Settings readSettings(const ServerStore& store) {
    Settings settings;
    const auto data = store.readIniFile("Data.ini");
    settings.maxLevel = readNumber(data, "MAX", "MAX_LEVEL");
    AllKinds::forEach([&](auto traits) {
        using Kind = decltype(traits);
        settings.counts[Kind::kind] = readCount(data, Kind::countKey, settings.notices);
    });
    settings.maxClasses = readMaxClasses(store, settings.notices);
    settings.spriteSize = readNumber(data, "AJOUT", "TaillePersos");
    return settings;
}

std::int32_t spriteHeightFor(std::int32_t spriteSize, std::int32_t currentHeight) {
    switch (spriteSize) {
    case 0:
    case 2: return 32;
    case 1: return 64;
    default: return currentHeight;
    }
}

}  // namespace vorkan::offline
