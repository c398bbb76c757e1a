#pragma once
// Where the entries of a source folder go in their backup folder. Names are
// compared as the disk spells them, never through Windows-1252, so two names
// that differ by a character outside it stay two files.
#include <cstddef>
#include <filesystem>
#include <vector>

namespace vorkan::backup {

struct Placement {
    // The entry's name in the backup folder; empty when it clashes.
    std::filesystem::path name;
    bool existing = false;  // an entry of the backup folder bears that name already
    // The other source entries that would take the same backup name, in the
    // order of the source names; the entry is then not copied.
    std::vector<std::size_t> clashesWith;
};

// One placement per source name. An entry lands under its own name, or in the
// one backup entry that differs from it only by letter case when no other
// source entry shares that name. In a backup folder that ignores letter case,
// as on Windows, entries whose names differ only by case would be one file
// there: they all clash.
std::vector<Placement> placeInBackup(const std::vector<std::filesystem::path>& source,
                                     const std::vector<std::filesystem::path>& backup, bool backupIgnoresCase);

}  // namespace vorkan::backup
