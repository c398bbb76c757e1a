#pragma once
// Small helpers for building script texts: the suite's own words are written
// in the sources as UTF-8 and reach the scripts as Windows-1252.
#include <string>
#include <string_view>

namespace vorkan::scripts {

inline constexpr std::string_view kCrLf = "\r\n";

// The suite's UTF-8 text as the Windows-1252 bytes the scripts hold.
std::string ansi(std::string_view utf8);

}  // namespace vorkan::scripts
