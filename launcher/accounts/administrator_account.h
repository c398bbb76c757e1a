#pragma once
#include <string>
#include <string_view>

#include "store/status.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::accounts {

// Writes every key of an administrator account into accounts\<name>.ini as
// one edit, replacing the keys of an existing file in place. An empty
// password or character name removes that key instead of writing it, as the
// server's tools do. Gives the file name ("<name>.ini").
Result<std::string> generateAdministratorAccount(ServerStore& store, std::string_view name, std::string_view password,
                                                 std::string_view characterName);

}  // namespace vorkan::accounts
