#pragma once
// Opens the engine's pages in the user's web browser.
#include <string_view>

namespace vorkan::ui {

// Opens the address (Windows-1252), "http://" put in front when it has no
// scheme; false when no browser took it.
bool openWebAddress(std::string_view address);

}  // namespace vorkan::ui
