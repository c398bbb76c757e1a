#pragma once
// The engine's pages on the web, opened in the user's browser.
#include <string>
#include <string_view>

namespace vorkan::offline {

inline constexpr std::string_view kEngineWebSite = "https://www.tessar-engine.example/";
inline constexpr std::string_view kEngineForum = "https://forum.tessar-engine.example/";

// The address as the browser is given it: "http://" in front of an address
// that does not begin with "http" in any letter case.
std::string webAddressToOpen(std::string_view address);

}  // namespace vorkan::offline
