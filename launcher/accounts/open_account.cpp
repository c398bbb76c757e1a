/*
 * Reads and writes the editor's account keys. visitEditorKeys fixes one order: login, password,
 * then eleven keys per character slot. open, editorEntries and save all walk that order, so the
 * n-th value read and the n-th entry before and after an edit name the same key. open keeps the
 * values as read, and save compares the edited fields against them, adopting the edited fields
 * only when its commit succeeds.
 */
#include "open_account.h"

#include <type_traits>

#include "launcher/value_text.h"
#include "store/ini_edit.h"
#include "store/ini_text.h"
#include "store/server_store.h"

namespace vorkan::accounts {
namespace {

// Calls visit(section, key, field) for the editor's keys in file order, the
// field being a std::string or a Sex.
template <class Fields, class Visit>
void visitEditorKeys(Fields& fields, Visit visit) {
    visit(kGeneralSection, "Login", fields.login);
    visit(kGeneralSection, "Password", fields.password);
    // Fields deduces as const AccountFields in editorEntries and as AccountFields in open, so one
    // loop serves both reading and filling.
    for (int slot = 0; slot < kSlots; ++slot) {
        const auto section = kCharacterSections[static_cast<std::size_t>(slot)];
        auto& character = fields.characters[static_cast<std::size_t>(slot)];
        visit(section, "Name", character.name);
        visit(section, "Class", character.classNumber);
        visit(section, "Sex", character.sex);
        visit(section, "Sprite", character.sprite);
        visit(section, "Level", character.level);
        visit(section, "Access", character.access);
        visit(section, "Guild", character.guild);
        visit(section, "Guildaccess", character.guildAccess);
        visit(section, "HP", character.hp);
        visit(section, "MP", character.mp);
        visit(section, "SP", character.sp);
    }
}

std::optional<std::string> sexText(Sex sex) {
    switch (sex) {
    // Male is stored as "0" and Female as "1". Unchosen gives no text, so save skips the key.
    case Sex::Male: return "0";
    case Sex::Female: return "1";
    case Sex::Unchosen: break;
    }
    return std::nullopt;
}

}  // namespace

Sex sexFromText(std::string_view text) {
    const auto number = launcher::parseInteger(text);
    // Anything other than 0 or 1, including text that is not a number, opens as Unchosen.
    if (number == 0) return Sex::Male;
    if (number == 1) return Sex::Female;
    return Sex::Unchosen;
}

std::vector<EditorEntry> editorEntries(const AccountFields& fields) {
    std::vector<EditorEntry> entries;
    visitEditorKeys(fields, [&](std::string_view section, std::string_view key, const auto& field) {
        // Only a sex can lack a value. Every string field yields text, even an empty one, so it is
        // always written or updated.
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Sex>) {
            entries.push_back({section, key, sexText(field)});
        } else {
            entries.push_back({section, key, field});
        }
    });
    return entries;
}

OpenAccount::OpenAccount(std::string fileName, AccountFields fields)
    : fileName_(std::move(fileName)), fields_(std::move(fields)) {}

Result<OpenAccount> OpenAccount::open(const ServerStore& store, std::string_view fileName) {
    auto bytes = store.readIniBytes(accountPath(fileName));
    if (!bytes) return Result<OpenAccount>::failure(bytes.message());
    // One pass over the file for all the keys: an account can be huge.
    AccountFields fields;
    // The first pass only collects the keys in visiting order, so readAll can look them all up
    // together.
    std::vector<IniKey> keys;
    visitEditorKeys(fields, [&](std::string_view section, std::string_view key, auto&) {
        keys.push_back({section, key});
    });
    const auto values = IniValues(std::move(bytes).value()).readAll(keys);
    std::size_t next = 0;
    // The second pass walks the same order, so next indexes the value read for each key.
    visitEditorKeys(fields, [&](std::string_view, std::string_view key, auto& field) {
        const auto& found = values[next++];
        auto value = found.value_or(std::string());
        // Values longer than the launcher's limit are cut to that limit as they are read.
        if (value.size() > kLauncherValueLimit) value.resize(kLauncherValueLimit);
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, Sex>) {
            field = sexFromText(value);
        } else if (key == "Sprite" && !found) {
            field.assign(1, '0');  // without the key the scroll bar shows 0, and a save writes what it shows
        } else {
            field = std::move(value);
        }
    });
    return OpenAccount(std::string(fileName), std::move(fields));
}

Status OpenAccount::save(ServerStore& store, const AccountFields& edited) {
    // Keys the file lacks when it is written are written even when unchanged.
    const auto before = editorEntries(fields_);
    const auto after = editorEntries(edited);
    IniEdit edit(store, accountPath(fileName_));
    for (std::size_t i = 0; i < after.size(); ++i) {
        const auto& entry = after[i];
        // An Unchosen sex writes nothing and leaves any stored value alone.
        if (!entry.value) continue;
        // before lacks a value only for a sex that was Unchosen when read. That key is written
        // outright: a stored "2" later set to Female becomes "1".
        if (before[i].value) {
            edit.update(entry.section, entry.key, *before[i].value, *entry.value);
        } else {
            edit.write(entry.section, entry.key, *entry.value);
        }
    }
    auto status = edit.commit();
    // The values as read change only on success, so after a failed save the next save still
    // compares against the file as read.
    if (status) fields_ = edited;
    return status;
}

std::vector<std::string> listAccounts(const ServerStore& store) {
    return store.findFiles(accountPath("*.ini"));
}

Status deleteAccount(ServerStore& store, std::string_view fileName) {
    return store.removeFile(accountPath(fileName));
}

}  // namespace vorkan::accounts
