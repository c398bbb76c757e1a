/*
 * Converts the suite's UTF-8 literals to the Windows-1252 bytes the scripts hold, through the
 * store's converter.
 */
#include "launcher/scripts/script_text.h"

#include "store/cp1252.h"

namespace vorkan::scripts {

std::string ansi(std::string_view utf8) {
    return utf8ToCp1252(utf8);
}

}  // namespace vorkan::scripts
