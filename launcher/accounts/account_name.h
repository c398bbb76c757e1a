#pragma once
// A new account is the file accounts\<name>.ini, so its name must be a plain
// file name on the administrators' system.
#include <string>
#include <string_view>

#include "store/status.h"

namespace vorkan::accounts {

// Refuses, with the reason in French, an empty name, path separators, "..",
// the characters Windows forbids in file names and its reserved device names.
Status checkAccountName(std::string_view name);

std::string accountFileName(std::string_view name);

}  // namespace vorkan::accounts
