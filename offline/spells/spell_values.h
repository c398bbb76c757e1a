#pragma once
// How the spell browser and the spell editor show and encode the values of
// a spell record. Both windows use the record format's encoding:
// - `Type` 1 "Soin" to 7 "Script"; the editor's type entry i stands for
//   `Type` i + 1;
// - `ClassReq` 0 means no class is required and k means class k - 1; the
//   editor's class list starts with "Aucune", then classes 0 to MaxClasses.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "offline/data/list_entries.h"
#include "offline/records/records.h"
#include "offline/spells/spell_animation.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// The editor's type list: "Soin (+HP)" (1) to "Script" (7).
std::vector<ListEntry> spellTypeEntries();

// The editor's class list: "Aucune" (0), then the name of class i (i + 1)
// for i from 0 to `maxClasses` (none when negative, at most
// kMaxClassNumber); a class without a file has an empty name. Class names
// are converted from the class files' Windows-1252 bytes.
std::vector<ListEntry> classEntries(const ServerStore& store, std::int32_t maxClasses);

// What the browser shows for `ClassReq` (Windows-1252): "Aucune" for 0, the
// name of class `ClassReq` - 1 above, and nothing below 0, as no class file
// is numbered below 0.
std::string classRequirementName(const ServerStore& store, std::int32_t classReq);

// The caption before `Nombre` in the browser: "Ajout : " for types 1 to 3,
// "Retrait : " for 4 to 6, "Script : " from 7 up; nothing for 0 and below,
// where the caption keeps its text.
std::optional<std::string_view> effectCaption(std::int32_t type);

// "Oui" when `Zone` is 1, "Non" otherwise.
std::string_view zoneText(std::int32_t zone);

// "Magic4.wav": the sound file of `Son`.
std::string soundFileName(std::int32_t sound);

// Editor value labels once their bar has moved: the level, "Sort Admin" for
// 0; the cycles followed by " fois"; the sound, "Pas de son" for 0.
std::string levelLabel(std::int32_t level);
std::string cycleLabel(std::int32_t cycles);
std::string soundLabel(std::int32_t sound);

// The spell the editor shows when the stored name is blank: no class, the
// first type, level 0, animation 1, 40 ms frames, one cycle, the rest 0.
records::SpellRecord newSpell();

// Highest value of the level bar: MAX_LEVEL, or the bar's own 500 when
// MAX_LEVEL is missing, 0 or negative, so that the bar always has a range.
inline constexpr std::int32_t kLevelBarDefaultMaximum = 500;
std::int32_t levelBarMaximum(std::int32_t maxLevel);

// What the preview plays for a stored spell.
SpellTiming spellTiming(const records::SpellRecord& spell);

}  // namespace vorkan::offline
