#include "class_file.h"

#include <cctype>
#include <limits>
#include <set>
#include <string_view>

#include "launcher/value_text.h"
#include "store/cp1252.h"
#include "store/ini_edit.h"
#include "store/server_store.h"

namespace vorkan::settings {
namespace {

constexpr std::string_view kPrefix = "class";
constexpr std::string_view kSuffix = ".ini";
constexpr int kSkills = 30;
constexpr std::string_view kInfoFile = "Classes\\info.ini";

// The number a file name stands for, spelled as classFileName spells it
// (decimal, no leading zero), or -1.
int classNumberOf(std::string_view name) {
    if (name.size() <= kPrefix.size() + kSuffix.size()) return -1;
    if (!equalsIgnoringCase(name.substr(0, kPrefix.size()), kPrefix)) return -1;
    if (!equalsIgnoringCase(name.substr(name.size() - kSuffix.size()), kSuffix)) return -1;
    const auto digits = name.substr(kPrefix.size(), name.size() - kPrefix.size() - kSuffix.size());
    if (digits.size() > 9 || (digits.size() > 1 && digits.front() == '0')) return -1;
    int number = 0;
    for (char c : digits) {
        if (!std::isdigit(static_cast<unsigned char>(c))) return -1;
        number = number * 10 + (c - '0');
    }
    return number;
}

}  // namespace

std::string classFileName(int number) {
    return "Classes\\class" + std::to_string(number) + ".ini";
}

int firstFreeClassNumber(const ServerStore& store) {
    std::set<int> taken;
    for (const auto& name : store.findFiles("Classes\\class*.ini")) taken.insert(classNumberOf(name));
    int number = 0;
    while (taken.count(number)) ++number;
    return number;
}

Result<int> createClass(ServerStore& store, const ClassDraft& draft) {
    const int number = firstFreeClassNumber(store);
    IniEdit edit(store, classFileName(number));
    edit.write("CLASS", "Name", draft.name)
        .write("CLASS", "MaleSprite", std::to_string(draft.maleSprite))
        .write("CLASS", "FemaleSprite", std::to_string(draft.femaleSprite))
        .write("CLASS", "STR", draft.strength)
        .write("CLASS", "DEF", draft.defence)
        .write("CLASS", "SPEED", draft.speed)
        .write("CLASS", "MAGI", draft.magic)
        .write("CLASS", "MAP", draft.startMap)
        .write("CLASS", "X", draft.startX)
        .write("CLASS", "Y", draft.startY)
        .write("CLASS", "Locked", "0");
    for (const char* item : {"Weapon", "Shield", "Armor", "Helmet"}) edit.write("STARTUP", item, "0");
    for (int skill = 1; skill <= kSkills; ++skill) edit.write("SKILLS", "Skill" + std::to_string(skill), "0");
    if (auto written = edit.commit(); !written) return Result<int>::failure(written.message());
    return number;
}

std::optional<int> readMaxClasses(const ServerStore& store) {
    const auto number = launcher::parseInteger(launcher::trimSpaces(store.readIni(kInfoFile, "INFO", "MaxClasses")));
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

Status setMaxClasses(ServerStore& store, int highest) {
    return store.writeIni(kInfoFile, "INFO", "MaxClasses", std::to_string(highest));
}

}  // namespace vorkan::settings
