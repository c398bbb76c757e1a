/*
 * Reads the editor's start-up settings from Data.ini and Classes/info.ini through the server
 * store. An unreadable Data.ini is noted and then read as empty, so its values fall back as if
 * missing. The record counts and MaxClasses are checked as written. A non-number, a negative count
 * or a value over the cap becomes 0 or the cap, each with a French notice quoting the text as
 * written. `settingsNotices` then lists file problems before those notices.
 */
#include "offline/data/startup_settings.h"

#include <optional>

#include "offline/data/ini_number.h"
#include "offline/data/record_kinds.h"
#include "server/classes.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline {
namespace {

std::int32_t readNumber(const IniValues& file, std::string_view section, std::string_view key) {
    // MAX_LEVEL and TaillePersos go straight through `iniNumber`, with no notice.
    return iniNumber(file.read(section, key, kOfflineValueLimit));
}

// "MAX_ITEMS vaut « abc »": a value quoted as written, never as the number it became.
std::string valueIs(std::string_view key, std::string_view written) {
    return std::string(key) + " vaut " + inQuotes(written);
}

std::string noNumber(std::string_view key, std::string_view written) {
    if (written.empty()) return std::string(key) + " est vide : compté comme 0";
    return valueIs(key, written) + ", qui n'est pas un nombre : compté comme 0";
}

// A count as written; nothing when the key is missing.
std::int32_t readCount(const std::optional<std::string>& written, std::string_view key,
                       std::vector<std::string>& notices) {
    // A missing key counts as 0 without a notice.
    if (!written) return 0;
    if (!holdsIniNumber(*written)) {
        notices.push_back(noNumber(key, *written));
        return 0;
    }
    // Read unclamped so that a negative or oversized value is seen as written: "40000" becomes
    // 32767, with a notice.
    const auto count = iniNumberUnclamped(*written);
    if (count < 0) {
        notices.push_back(valueIs(key, *written) + " : compté comme 0");
        return 0;
    }
    if (count > kMaxRecordCount) {
        notices.push_back(valueIs(key, *written) + " : seuls les " + std::to_string(kMaxRecordCount) +
                          " premiers sont chargés (les listes ne peuvent pas en montrer davantage)");
        return kMaxRecordCount;
    }
    return static_cast<std::int32_t>(count);
}

void readMaxClasses(const ServerStore& store, Settings& settings) {
    const auto written = server::maxClassesText(store, kOfflineValueLimit);
    // A failed read keeps its message. A read with no value means the key is absent, which leaves
    // maxClasses at 0 and maxClassesGiven false.
    if (!written) {
        settings.classInfoProblem = written.message();
        return;
    }
    if (!written.value()) return;
    const auto& text = *written.value();
    settings.maxClassesGiven = true;
    if (!holdsIniNumber(text)) {
        settings.notices.push_back(noNumber(server::kMaxClassesKey, text));
        return;
    }
    settings.maxClasses = iniNumber(text);
    // For example, 40000 is cut to 32765.
    if (settings.maxClasses <= kMaxClassNumber) return;
    settings.notices.push_back(valueIs(server::kMaxClassesKey, text) + " : seules les classes 0 à " +
                               std::to_string(kMaxClassNumber) + " sont proposées");
    settings.maxClasses = kMaxClassNumber;
}

}  // namespace

Settings readSettings(const ServerStore& store) {
    Settings settings;
    auto read = store.readIniFile("Data.ini");
    if (!read) settings.dataIniProblem = read.message();
    // An unreadable file is replaced by empty values, so every key below reads as missing.
    const auto data = read ? std::move(read).value() : IniValues();
    settings.maxLevel = readNumber(data, "MAX", "MAX_LEVEL");
    AllKinds::forEach([&](auto traits) {
        using Kind = decltype(traits);
        const auto written = data.find("MAX", Kind::countKey, kOfflineValueLimit);
        // Set when any one of the kinds' count keys is present, even if it is not a number.
        settings.countsGiven |= written.has_value();
        settings.counts[Kind::kind] = readCount(written, Kind::countKey, settings.notices);
    });
    readMaxClasses(store, settings);
    settings.spriteSize = readNumber(data, "AJOUT", "TaillePersos");
    return settings;
}

std::vector<std::string> settingsNotices(const Settings& settings) {
    std::vector<std::string> notices;
    // The Data.ini problem comes before the Classes/info.ini one.
    for (const auto* problem : {&settings.dataIniProblem, &settings.classInfoProblem}) {
        if (!problem->empty()) notices.push_back(*problem);
    }
    notices.insert(notices.end(), settings.notices.begin(), settings.notices.end());
    return notices;
}

std::int32_t spriteHeightFor(std::int32_t spriteSize, std::int32_t currentHeight) {
    switch (spriteSize) {
    case 0:
    case 2: return 32;
    case 1: return 64;
    // An unknown setting keeps the height already in use.
    default: return currentHeight;
    }
}

}  // namespace vorkan::offline
