#pragma once
// What the data check needs from the server folder besides the records in
// memory, gathered once: each folder listed once, each file read once (the
// sheets' headers, Arrows.ini), so that checking thousands of records
// searches nothing again. Files are named as the disk spells them.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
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
    std::string folderName;          // as on disk, else as the record kind names it: "Items"
    std::set<std::int32_t> numbers;  // numbers of the files found, in order
    std::string prefix;              // of the file names: "Item"
    // Files found spelled otherwise than "<folderName>\<prefix><N>.dat", as on disk.
    std::unordered_map<std::int32_t, std::string> spelled;
    // Numbers whose name something other than a plain file takes (a folder,
    // a pipe, a link that leads nowhere), with that name as on disk.
    std::map<std::int32_t, std::string> nonFiles;

    // Record n's file as the disk spells it; when absent, as the server names it in that folder.
    std::string fileName(std::int32_t n) const {
        if (const auto found = spelled.find(n); found != spelled.end()) return found->second;
        return folderName + "\\" + prefix + std::to_string(n) + ".dat";
    }
};

struct SheetSize {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

struct SheetFacts {
    std::string file;               // "GFX/Items.bmp"
    std::optional<SheetSize> size;  // none when missing or not a readable BMP
    std::string problem;            // UTF-8, when there is no size
};

// INI files the check reads besides Data.ini and Classes\info.ini, which
// the records' loading reads.
struct IniFacts {
    std::string file;     // as on disk
    std::string problem;  // UTF-8, when it could not be read; it then reads as empty
};

struct ServerFacts {
    std::array<RecordFiles, std::size(kAllKinds)> records;
    std::unordered_set<std::int32_t> classFiles;  // N of each Classes\class<N>.ini
    IniValues arrows;                             // Arrows.ini, empty when missing
    IniFacts arrowsFile{"Arrows.ini", {}};
    // Names as on disk, and whether info.ini is there.
    std::string dataIniFile = "Data.ini";
    std::string classInfoFile = "Classes\\info.ini";
    bool classInfoPresent = true;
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

struct BmpPicture {
    SheetSize size;
    // How long the file must be to hold every pixel.
    std::uint64_t fileSize = 0;
};

// Width and height of a BMP picture, and the length of a file holding all
// its pixels, from the start of its file; none when the bytes are no BMP
// header of a picture that can be drawn.
std::optional<BmpPicture> bmpPicture(std::string_view header);
// How many bytes of a file bmpPicture needs.
inline constexpr std::size_t kBmpHeaderSize = 38;

}  // namespace vorkan::offline::check
