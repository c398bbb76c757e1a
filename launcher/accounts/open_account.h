#pragma once
// What the account editor reads and writes: the login, the password and, for
// each character slot, the eleven keys it shows. A save writes only the keys
// the user changed and the ones the file lacks, so opening and saving an
// account leaves every value the user did not touch as it was, byte for byte.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "account_file.h"
#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::accounts {

// Neither choice is shown for a stored value other than 0 and 1, and then
// the key is not written.
enum class Sex { Unchosen, Male, Female };

Sex sexFromText(std::string_view text);

struct CharacterFields {
    std::string name, classNumber;
    Sex sex = Sex::Unchosen;
    std::string sprite, level, access, guild, guildAccess, hp, mp, sp;
    bool operator==(const CharacterFields&) const = default;
};

struct AccountFields {
    std::string login, password;
    std::array<CharacterFields, kSlots> characters;
    bool operator==(const AccountFields&) const = default;
};

// The 35 keys of the editor in their order, with the text each would write
// (none for an unchosen Sex).
struct EditorEntry {
    std::string_view section, key;
    std::optional<std::string> value;
};
std::vector<EditorEntry> editorEntries(const AccountFields& fields);

class OpenAccount {
public:
    // Fails when the listed file is gone or cannot be read. A missing Sprite
    // key opens as "0", the scroll bar's position for it.
    static Result<OpenAccount> open(const ServerStore& store, std::string_view fileName);

    const std::string& fileName() const { return fileName_; }
    // The values as read, or as last saved.
    const AccountFields& fields() const { return fields_; }

    // One edit of the file: every key whose value differs from what was read,
    // and every key the file lacks (appended at the end of its section).
    Status save(ServerStore& store, const AccountFields& edited);

private:
    OpenAccount(std::string fileName, AccountFields fields);
    std::string fileName_;
    AccountFields fields_;
};

// The account files, sorted by name without regard to letter case.
std::vector<std::string> listAccounts(const ServerStore& store);
Status deleteAccount(ServerStore& store, std::string_view fileName);

}  // namespace vorkan::accounts
