#pragma once
// What the spell browser shows for one spell. A spell with a blank name
// shows as none: its numbers as 0 and its texts, the effect's value with its
// caption, empty.
#include <cstdint>
#include <functional>
#include <string>

#include "offline/data/record_details.h"
#include "offline/records/records.h"

namespace vorkan::offline {

// `classRequirement` gives what the browser shows for `ClassReq`
// (Windows-1252, classRequirementName).
RecordDetails spellDetails(const records::SpellRecord& spell,
                           const std::function<std::string(std::int32_t)>& classRequirement);

}  // namespace vorkan::offline
