/*
 * Converts UTF-8 text to Windows-1252, then stores it as a plain-coloured label value.
 */
#include "offline/data/record_details.h"

#include "store/cp1252.h"

namespace vorkan::offline {

void RecordDetails::setUtf8(std::string_view label, std::string_view utf8) {
    set(label, utf8ToCp1252(utf8));
}

}  // namespace vorkan::offline
