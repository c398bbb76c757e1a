#pragma once
// The entries of an editor's drop-down list and the values they stand for,
// and the one list of classes that the editors offer.
#include <cstdint>
#include <string>
#include <vector>

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

struct ListEntry {
    std::int64_t value = 0;
    std::string caption;  // UTF-8
};

// "Aucune" (`firstClassValue` - 1), then the name of class i
// (`firstClassValue` + i) for i from 0 to `maxClasses` (none when negative,
// at most kMaxClassNumber); a class without a file has an empty name. Class
// names are converted from the class files' Windows-1252 bytes.
std::vector<ListEntry> classChoices(const ServerStore& store, std::int32_t maxClasses, std::int64_t firstClassValue);

}  // namespace vorkan::offline
