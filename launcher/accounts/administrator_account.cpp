/*
 * Validates the name, then writes every administrator entry into accounts\<name>.ini through one
 * IniEdit and commits once.
 */
#include "administrator_account.h"

#include "account_file.h"
#include "account_name.h"
#include "store/ini_edit.h"

namespace vorkan::accounts {

Result<std::string> generateAdministratorAccount(ServerStore& store, std::string_view name, std::string_view password,
                                                 std::string_view characterName) {
    // An invalid name fails before any file is opened for editing.
    if (auto valid = checkAccountName(name); !valid) return Result<std::string>::failure(valid.message());
    auto fileName = accountFileName(name);
    IniEdit edit(store, accountPath(fileName));
    for (const auto& entry : administratorAccount(name, password, characterName)) {
        edit.writeEntry(entry.section, entry.key, entry.value);
    }
    // A failed commit returns its message in place of the file name.
    if (auto written = edit.commit(); !written) return Result<std::string>::failure(written.message());
    return fileName;
}

}  // namespace vorkan::accounts
