#pragma once
// The server's files hold Windows-1252 bytes; the suite's own texts and the
// window toolkit use UTF-8. Both directions are lossless for all 256 bytes:
// the five bytes that Windows-1252 leaves undefined map to the C1 code points
// of the same value.
#include <string>
#include <string_view>

namespace vorkan {

std::string cp1252ToUtf8(std::string_view bytes);

// Characters that Windows-1252 cannot hold become '?', as Windows does.
// Malformed UTF-8 sequences become '?' as well, overlong forms and
// surrogates included.
std::string utf8ToCp1252(std::string_view utf8);

// Letter case folding for the Latin letters of Windows-1252, used to match
// section names, keys and file names without regard to case.
char foldCase(char byte);
bool equalsIgnoringCase(std::string_view a, std::string_view b);

}  // namespace vorkan
