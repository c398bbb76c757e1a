#pragma once
// The line of record N in every record list: "N : " and the name as stored,
// or "N : <Vide>" when the name is blank.
#include <cstdint>
#include <string>
#include <string_view>

namespace vorkan::offline {

// Windows-1252 bytes, like the name.
std::string listLine(std::int32_t number, std::string_view name);

}  // namespace vorkan::offline
