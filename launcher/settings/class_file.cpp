/*
 * Creates class files and reads class limits in the server store. A new class takes the lowest
 * number that server::listClassFiles does not report. It is written as one IniEdit holding every
 * key a fresh class needs. MaxClasses is read from and written to the class info file directly.
 */
#include "class_file.h"

#include <limits>

#include "launcher/value_text.h"
#include "server/classes.h"
#include "store/ini_edit.h"
#include "store/server_store.h"

namespace vorkan::settings {
namespace {

constexpr int kSkills = 30;

}  // namespace

int firstFreeClassNumber(const ServerStore& store) {
    const auto taken = server::listClassFiles(store);
    // Counts up from 0 past each taken number: with classes 0, 1 and 3 on disk, the result is 2.
    int number = 0;
    while (taken.contains(number)) ++number;
    return number;
}

Result<int> createClass(ServerStore& store, const ClassDraft& draft) {
    const int number = firstFreeClassNumber(store);
    IniEdit edit(store, server::classFileName(number));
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
    // Every startup item and all kSkills skills, keys Skill1 to Skill30, start at 0.
    for (const char* item : {"Weapon", "Shield", "Armor", "Helmet"}) edit.write("STARTUP", item, "0");
    for (int skill = 1; skill <= kSkills; ++skill) edit.write("SKILLS", "Skill" + std::to_string(skill), "0");
    // If the commit fails, its message is returned instead of the number.
    if (auto written = edit.commit(); !written) return Result<int>::failure(written.message());
    return number;
}

std::optional<int> readMaxClasses(const ServerStore& store) {
    // An info.ini that cannot be read gives no number: raising MaxClasses then says why.
    const auto text = server::maxClassesText(store, kLauncherValueLimit);
    // An unreadable file or a missing value is parsed as an empty text. Spaces around a stored
    // number are ignored.
    const auto number = launcher::parseInteger(launcher::trimSpaces(text ? text.value().value_or("") : ""));
    // A number outside int's range gives nothing rather than a wrapped value: 3000000000 is
    // refused.
    if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*number);
}

Status setMaxClasses(ServerStore& store, int highest) {
    return store.writeIni(server::kClassInfoFile, server::kClassInfoSection, server::kMaxClassesKey,
                          std::to_string(highest));
}

}  // namespace vorkan::settings
