/*
 * Builds the class drop-down list: an "Aucune" entry one below the first class value, then one
 * entry per class number up to the capped limit. Names come from the class files found by a single
 * folder listing. For example, with maxClasses 5 and firstClassValue 1, the values are 0
 * ("Aucune") and then 1 to 6.
 */
#include "offline/data/list_entries.h"

#include <algorithm>

#include "offline/data/startup_settings.h"
#include "server/classes.h"
#include "store/cp1252.h"
#include "store/server_store.h"

namespace vorkan::offline {

std::vector<ListEntry> classChoices(const ServerStore& store, std::int32_t maxClasses, std::int64_t firstClassValue) {
    // The limit is capped at kMaxClassNumber; a negative maxClasses makes the loop add no class
    // entries.
    const auto last = std::min(maxClasses, kMaxClassNumber);
    std::vector<ListEntry> entries{{firstClassValue - 1, "Aucune"}};
    for (std::int32_t i = 0; i <= last; ++i) entries.push_back({firstClassValue + i, {}});
    // One listing of the folder, then each class file present read by its path.
    const auto classFiles = server::listClassFiles(store);
    for (const auto& [number, file] : classFiles.byNumber()) {
        // Class i sits in entry i + 1 because entry 0 is "Aucune"; files numbered above the limit
        // are ignored.
        if (number <= last)
            entries[static_cast<std::size_t>(number) + 1].caption =
                cp1252ToUtf8(server::className(file, kOfflineValueLimit));
    }
    return entries;
}

}  // namespace vorkan::offline
