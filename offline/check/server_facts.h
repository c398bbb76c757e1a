#pragma once
// What the data check needs from the server folder besides the records in
// memory, gathered once: each folder listed once, each file read once (the
// sheets' headers, Arrows.ini), so that checking thousands of records
// searches nothing again.
#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <unordered_set>

#include "offline/data/record_kinds.h"
#include "offline/data/sheet_checks.h"
#include "store/ini_text.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline::check {

enum class FolderState { Folder, Missing, NotAFolder };

// The record files of one kind.
struct RecordFiles {
    FolderState folder = FolderState::Folder;
    std::string folderName;          // as the record kind names it: "Items"
    std::set<std::int32_t> numbers;  // numbers of the files found, in order
};

struct SheetSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

struct SheetFacts {
    std::string file;               // "GFX\Items.bmp"
    std::optional<SheetSize> size;  // none when missing or not a readable BMP
    std::string problem;            // UTF-8, when there is no size
};

struct ServerFacts {
    std::array<RecordFiles, std::size(kAllKinds)> records;
    std::unordered_set<std::int32_t> classFiles;  // N of each Classes\class<N>.ini
    IniValues arrows;                             // Arrows.ini, empty when missing
    // Case-folded names of the "Magic*.wav" files of the server folder and
    // of its first-level folders, where a spell's sound is searched.
    std::unordered_set<std::string> soundFolderFiles;
    std::array<SheetFacts, 4> sheets;  // indexed by SheetFile

    const RecordFiles& filesOf(RecordKind kind) const { return records[static_cast<std::size_t>(kind)]; }
    RecordFiles& filesOf(RecordKind kind) { return records[static_cast<std::size_t>(kind)]; }
    const SheetFacts& sheet(SheetFile file) const { return sheets[static_cast<std::size_t>(file)]; }
    SheetFacts& sheet(SheetFile file) { return sheets[static_cast<std::size_t>(file)]; }
};

ServerFacts gatherFacts(const ServerStore& store);

// Width and height of a BMP picture from the start of its file; none when
// the bytes are no BMP header.
std::optional<SheetSize> bmpSize(std::string_view header);
// How many bytes of a file bmpSize needs.
inline constexpr std::size_t kBmpHeaderSize = 26;

}  // namespace vorkan::offline::check
