/*
 * Builds the Stats.ini form at compile time: each of the five keys under each of the three
 * sections, fifteen fields in all. statGainsForm returns that one static form.
 */
#include "stat_gains.h"

#include <array>

namespace vorkan::settings {
namespace {

constexpr std::array<std::string_view, 3> kSections = {"HP", "MP", "SP"};
constexpr std::array<std::string_view, 5> kKeys = {"AddPerLevel", "AddPerStr", "AddPerDef", "AddPerMagi",
                                                   "AddPerSpeed"};

// The order is section first, so a field's index is section*5+key; MP/AddPerStr is field 6 and
// lands in box Text7.
constexpr std::array<IniField, kSections.size() * kKeys.size()> makeFields() {
    std::array<IniField, kSections.size() * kKeys.size()> fields{};
    std::size_t i = 0;
    for (const auto section : kSections) {
        for (const auto key : kKeys) fields[i++] = {section, key};
    }
    return fields;
}

constexpr auto kFields = makeFields();
constexpr IniForm kForm{"Stats.ini", kFields};

}  // namespace

const IniForm& statGainsForm() {
    return kForm;
}

}  // namespace vorkan::settings
