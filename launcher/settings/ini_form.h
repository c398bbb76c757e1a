#pragma once
// A form of text boxes, one per entry of one INI file: the texts are read
// without their surrounding spaces when the form opens; a save writes, as
// typed and in the table's order, the texts the user changed and those the
// file lacks, as one edit of the file.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::settings {

struct IniField {
    std::string_view section;
    std::string_view key;
};

struct IniForm {
    std::string_view file;
    std::span<const IniField> fields;
};

// One text per field, in the table's order; empty for a missing file or key.
// Fails when the file is there but cannot be read (longer than any server reads).
Result<std::vector<std::string>> loadIniForm(const ServerStore& store, const IniForm& form);

// `shown` (what the boxes showed when the file was read) and `edited` hold
// one text per field, in the table's order. An entry whose text is as shown
// keeps its line, quotes and spaces included.
Status saveIniForm(ServerStore& store, const IniForm& form, std::span<const std::string> shown,
                   std::span<const std::string> edited);

}  // namespace vorkan::settings
