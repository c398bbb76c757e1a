#pragma once
// The one way the suite writes a file: the new content goes into a new file
// beside it, under a temporary name, and is renamed over the name once
// whole, so a crash or a full disk never leaves a half-written file under a
// real name. The same rules hold for every writer: the folder must exist, a
// folder or a read-only file under the name is not replaced, and a
// temporary file that is not renamed is removed. A failure carries the
// reason in French ("le dossier n'existe pas"); the caller says what could
// not be written.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "status.h"

namespace vorkan {

struct SafeWriteRules {
    // The content reaches the disk before it takes the name, so a power cut
    // leaves the old content or the new one, never an empty file.
    bool flush = true;
    // When false, fails rather than replace anything that stands under the
    // name, even something that appeared meanwhile.
    bool replace = true;
    // The replaced file's mode carries over; when false, the temporary file
    // keeps the mode its writer gave it.
    bool keepMode = true;
    // Once the file is written, the temporary files that killed writes of the
    // same file left beside it go: those last written more than two seconds
    // (file systems may keep coarse dates) before this program started, which
    // no write still going on can be filling. A writer that clears whole
    // folders with `removeLeftoverTemporaries` leaves this off.
    bool removeLeftovers = true;
    // When false with `replace` false, the name and its folder are not
    // looked at first: for a writer that has just listed the folder, as the
    // rename fails anyway when anything stands there.
    bool lookFirst = true;
};

// True for a name this module gives its temporary files
// (".npc2.dat.1f2e3d4c5b6a7980.tmp"): no data of the server, only a write in
// progress or the leftover of a killed one.
bool isTemporaryFileName(const std::filesystem::path& name);

// Removes from `folder` every temporary file of this module that a killed
// write left there, by the rule of `removeLeftovers`, whatever file it was
// for: for a writer that owns the folder, as the backup owns its copies.
void removeLeftoverTemporaries(const std::filesystem::path& folder);

class SafeWrite {
public:
    // Checks that the file may be written and names a temporary file beside it.
    static Result<SafeWrite> begin(std::filesystem::path file, SafeWriteRules rules = {});

    SafeWrite(SafeWrite&& other) noexcept;
    SafeWrite& operator=(SafeWrite&&) = delete;
    ~SafeWrite();

    // For a writer that fills the temporary file itself (a system copy, or
    // pieces with progress); it must create the file, as nothing stands there yet.
    const std::filesystem::path& temporary() const { return temporary_; }

    // Creates the temporary file with the whole content, flushed as the rules say.
    Status write(std::string_view bytes);
    // Creates the temporary file with `bytes` followed by what the file under
    // the name holds beyond their length, if anything. Those bytes are copied
    // in pieces, so a long file is never held in memory, and the holes of a
    // sparse file stay holes.
    Status writeKeepingTail(std::string_view bytes);
    // Renames the filled temporary file over the name.
    Status commit();

private:
    SafeWrite(std::filesystem::path file, std::filesystem::path temporary, SafeWriteRules rules,
              std::optional<std::filesystem::perms> keptMode);
    Status committed();

    std::filesystem::path file_, temporary_;
    SafeWriteRules rules_;
    // The replaced file's mode, when the rules keep it, as found by `begin`.
    std::optional<std::filesystem::perms> keptMode_;
    bool modeSet_ = false;  // the temporary file was created with `keptMode_`
    bool flushed_ = false;
    bool pending_ = true;  // the temporary name may hold a file to remove
};

}  // namespace vorkan
