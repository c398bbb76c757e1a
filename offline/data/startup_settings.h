#pragma once
// What the offline editor reads from the server's INI files at start-up.
#include <cstdint>
#include <string>
#include <vector>

#include "offline/data/record_kinds.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// Lists and the record chooser count rows in 16 bits: no more records than
// this are loaded or listed.
inline constexpr std::int32_t kMaxRecordCount = 32767;

// Highest class number offered: the class list, with its entry for no
// class, must fit the same 16-bit row count.
inline constexpr std::int32_t kMaxClassNumber = kMaxRecordCount - 2;

// Width of a character sprite cell.
inline constexpr std::int32_t kSpriteWidth = 32;

struct Settings {
    std::int32_t maxLevel = 0;
    PerKind counts;  // MAX_ITEMS, MAX_NPCS... of Data.ini
    // Highest class number, at most kMaxClassNumber; negative when there is none.
    std::int32_t maxClasses = 0;
    // Sprite-size setting `TaillePersos` of Data.ini, as read.
    std::int32_t spriteSize = 0;
    // Status texts (UTF-8) saying which counts were cut or not read as
    // written, quoting them as written.
    std::vector<std::string> notices;
    // Why Data.ini or Classes/info.ini could not be read (UTF-8); empty when
    // read or missing. The values of a file not read count as missing.
    std::string dataIniProblem;
    std::string classInfoProblem;
    // Whether Data.ini holds any of the four counts, and Classes/info.ini MaxClasses.
    bool countsGiven = false;
    bool maxClassesGiven = false;
};

// Reads MAX_LEVEL, the four counts of section MAX of Data.ini, MaxClasses
// of Classes/info.ini and TaillePersos, in this order. A negative count
// counts as 0; a count above kMaxRecordCount is cut to it, and so is a
// MaxClasses above kMaxClassNumber; each with a notice, as is a count that
// is no number.
Settings readSettings(const ServerStore& store);

// What the start-up tells the user: the files that could not be read, then
// the notices.
std::vector<std::string> settingsNotices(const Settings& settings);

// Height of a character sprite cell for the sprite-size setting: 32 for 0
// and 2, 64 for 1; any other setting keeps the current height.
std::int32_t spriteHeightFor(std::int32_t spriteSize, std::int32_t currentHeight);

}  // namespace vorkan::offline
