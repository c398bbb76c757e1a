#pragma once
// How the record editors handle the texts of a record: a stored text shows
// up to its first NUL byte (entry 0 and short files hold NULs), and a typed
// text is saved only when Windows-1252 can hold every character of it, so
// that nothing typed is silently turned into '?'. The record's fixed text
// then cuts the bytes to the field's size, after the conversion, so a cut
// never splits a character.
#include <string>
#include <string_view>

#include "store/status.h"

namespace vorkan::offline {

// The bytes before the first NUL.
std::string_view textBeforeNul(std::string_view stored);

// The typed text (UTF-8) as Windows-1252 bytes, or a French message naming
// the field (its caption, "Nom") and the first character that cannot be kept.
Result<std::string> typedFieldBytes(std::string_view typedUtf8, std::string_view fieldCaption);

}  // namespace vorkan::offline
