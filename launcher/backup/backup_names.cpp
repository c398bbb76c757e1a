/*
 * Works out each source entry's name in the backup folder by grouping both listings under a
 * case-folded UTF-8 key. Source names that share a key form the clash group, and backup names that
 * share a key are the candidates an entry may land in when its exact spelling is absent.
 */
#include "backup_names.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <unordered_set>

#include "store/cp1252.h"

namespace fs = std::filesystem;

namespace vorkan::backup {
namespace {

std::string keyOf(const fs::path& name) {
    const auto utf8 = name.u8string();
    return caseFoldedUtf8(std::string(utf8.begin(), utf8.end()));
}

}  // namespace

std::vector<Placement> placeInBackup(const std::vector<fs::path>& source, const std::vector<fs::path>& backup,
                                     bool backupIgnoresCase) {
    std::map<std::string, std::vector<std::size_t>> sameKey;
    for (std::size_t i = 0; i < source.size(); ++i) sameKey[keyOf(source[i])].push_back(i);
    std::map<std::string, std::vector<const fs::path*>> backupByKey;
    for (const auto& name : backup) backupByKey[keyOf(name)].push_back(&name);
    // Looked up once per source name: a search through the list made a big folder's listing slow.
    std::unordered_set<fs::path::string_type> backupNames;
    for (const auto& name : backup) backupNames.insert(name.native());

    std::vector<Placement> placements(source.size());
    for (std::size_t i = 0; i < source.size(); ++i) {
        const auto key = keyOf(source[i]);
        const auto& group = sameKey[key];
        auto& placement = placements[i];
        // Example, in a case-insensitive backup: source "Map1" and "map1" share one key, so each
        // gets the other's index in clashesWith and keeps an empty name with existing false.
        if (backupIgnoresCase && group.size() > 1) {
            std::copy_if(group.begin(), group.end(), std::back_inserter(placement.clashesWith),
                         [&](std::size_t other) { return other != i; });
            continue;
        }
        placement.existing = true;
        // The exact spelling, compared natively, wins over any case-only match.
        if (backupNames.contains(source[i].native())) {
            placement.name = source[i];
            continue;
        }
        const auto candidates = backupByKey.find(key);
        // Where case matters, several spellings leave no way to choose: the entry takes its own.
        const bool oneCandidate = candidates != backupByKey.end() &&
                                  (backupIgnoresCase || (group.size() == 1 && candidates->second.size() == 1));
        // Case-sensitive example: source "Maps" with only "maps" in the backup lands in "maps";
        // with both "maps" and "MAPS" there, it keeps "Maps" and existing turns back to false.
        if (oneCandidate) {
            placement.name = *candidates->second.front();
        } else {
            placement.name = source[i];
            placement.existing = false;
        }
    }
    return placements;
}

}  // namespace vorkan::backup
