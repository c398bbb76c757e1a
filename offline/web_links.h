#pragma once
#include <string_view>

namespace vorkan::offline {

// Opens the address in the user's web browser; whether it opened is not
// checked, as nothing can be done about it.
void openWebAddress(std::string_view address);

}  // namespace vorkan::offline
