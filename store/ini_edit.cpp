/*
 * Collects writes, removals and updates for one INI file of the store and applies them together in
 * commit. Each queued change is checked before the file is touched. The file is then parsed once
 * into an IniText and the changes are applied in the order they were queued. The bytes are written
 * back only if some change altered the text.
 */
#include "ini_edit.h"

#include <filesystem>

#include "ini_text.h"
#include "server_store.h"

namespace vorkan {

IniEdit::IniEdit(ServerStore& store, std::string_view file) : store_(store), file_(file) {}

IniEdit& IniEdit::write(std::string_view section, std::string_view key, std::string_view value) {
    // `shown` stays empty here and in writeEntry, so commit's skip for an untouched value never
    // applies to these changes.
    changes_.push_back({std::string(section), std::string(key), std::string(value), false, std::nullopt});
    return *this;
}

IniEdit& IniEdit::writeEntry(std::string_view section, std::string_view key, std::string_view value) {
    // An empty value marks the change as a removal when commit applies it.
    changes_.push_back({std::string(section), std::string(key), std::string(value), value.empty(), std::nullopt});
    return *this;
}

IniEdit& IniEdit::remove(std::string_view section, std::string_view key) {
    return writeEntry(section, key, {});
}

IniEdit& IniEdit::update(std::string_view section, std::string_view key, std::string_view shown,
                         std::string_view value) {
    changes_.push_back({std::string(section), std::string(key), std::string(value), false, std::string(shown)});
    return *this;
}

Status IniEdit::commit() {
    for (const auto& change : changes_) {
        // Every entry is checked before the file is read, so one bad entry leaves the file
        // untouched.
        if (auto check = checkIniEntry(change.section, change.key, change.value); !check) return check;
    }
    const auto path = store_.resolve(file_);
    // Read straight away: only a failed read asks whether the file is there at all.
    std::string original;
    if (auto bytes = readIniBytes(path)) {
        original = std::move(bytes).value();
    } else if (std::error_code ec; std::filesystem::exists(path, ec)) {
        return bytes.status();
    }
    IniText text(std::move(original));
    bool changed = false;
    for (const auto& change : changes_) {
        if (change.shown == change.value && text.contains(change.section, change.key)) continue;
        changed |= change.removes ? text.remove(change.section, change.key)
                                  : text.write(change.section, change.key, change.value);
    }
    // Nothing is written when every change left the text as it was, for example a removal from a
    // missing file.
    if (!changed) return Status::success();
    return writeFileAtomically(path, text.bytes());
}

}  // namespace vorkan
