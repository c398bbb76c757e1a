#pragma once
// Many writes to one INI file as one edit: the file is read once, the writes
// are applied in order and the result is written once, giving exactly the
// bytes that the same writes one by one would give. A file that ends up
// unchanged is not rewritten, and a missing file that would stay empty is
// not created.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "status.h"

namespace vorkan {

class ServerStore;

class IniEdit {
public:
    IniEdit(ServerStore& store, std::string_view file);

    // As WriteIni: an empty value leaves "key=".
    IniEdit& write(std::string_view section, std::string_view key, std::string_view value);
    // As WriteIniEntry: an empty value removes the key.
    IniEdit& writeEntry(std::string_view section, std::string_view key, std::string_view value);
    IniEdit& remove(std::string_view section, std::string_view key);
    // As write, unless `value` equals `shown` (the text an editor showed for
    // the key) and the file holds the key: an untouched value stays as
    // stored, with its quotes, spaces and whole length.
    IniEdit& update(std::string_view section, std::string_view key, std::string_view shown, std::string_view value);

    // Refuses the whole edit, writing nothing, when one entry cannot be
    // written as one line or the file cannot be read (longer than any
    // server reads, for one).
    Status commit();

private:
    struct Change {
        std::string section, key, value;
        bool removes;
        std::optional<std::string> shown;
    };
    ServerStore& store_;
    std::string file_;
    std::vector<Change> changes_;
};

}  // namespace vorkan
