#pragma once
// The server's files hold Windows-1252 bytes; the suite's own texts and the
// window toolkit use UTF-8. Both directions are lossless for all 256 bytes:
// the five bytes that Windows-1252 leaves undefined map to the C1 code points
// of the same value.
#include <optional>
#include <string>
#include <string_view>

namespace vorkan {

std::string cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?', as Windows does.
// Malformed UTF-8 sequences become '?' as well, overlong forms and
// surrogates included.
std::string utf8ToCp1252(std::string_view utf8);

// The first character of `utf8` that Windows-1252 cannot hold, as UTF-8
// ("?" for a malformed sequence); nothing when the whole text converts
// without loss. Lets an editor refuse a text instead of saving '?' for it.
std::optional<std::string> firstCharacterOutsideCp1252(std::string_view utf8);

// UTF-16 little-endian text, without its byte-order mark, and Windows-1252,
// converted as the profile services convert Unicode INI files: a character
// that Windows-1252 cannot hold becomes '?' (one for a surrogate pair); an odd
// last byte is left out.
std::string utf16leToCp1252(std::string_view bytes);
std::string cp1252ToUtf16le(std::string_view bytes);

// Letter case folding for the Latin letters of Windows-1252, used to match
// section names, keys and file names without regard to case.
char foldCase(char byte);
bool equalsIgnoringCase(std::string_view a, std::string_view b);
// The whole name folded, so that names differing only by case compare equal.
std::string caseFolded(std::string_view bytes);
// The same for UTF-8 text: the letters of Windows-1252 folded, every other
// character and malformed byte kept as it is, so that two names differing by
// a character outside Windows-1252 stay apart.
std::string caseFoldedUtf8(std::string_view utf8);

// A name or value of the server's files as the suite's French messages show
// it: « name », in UTF-8.
std::string inQuotes(std::string_view cp1252);
// The same for a name already in UTF-8, such as one read from the disk that
// Windows-1252 cannot spell.
std::string utf8InQuotes(std::string_view utf8);

}  // namespace vorkan
