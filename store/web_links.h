#pragma once
// The engine's web site and forum. Their addresses are the administrator's
// to set, beside the programs, in VorkanEditeur.ini:
//   [Liens]
//   Site=https://...
//   Forum=https://...
// Both programs and the routines written into the server's scripts read
// them from there.
#include <string>
#include <string_view>

namespace vorkan {

class ServerStore;

inline constexpr std::string_view kLinksFile = "VorkanEditeur.ini";
inline constexpr std::string_view kLinksSection = "Liens";

enum class WebLink { Site, Forum };

// The address as set (Windows-1252, spaces and one pair of quotes removed);
// empty when the file, the section or the key is missing or empty.
std::string webLinkAddress(const ServerStore& store, WebLink link);

// The address as the browser is given it: "http://" in front of an address
// that does not begin with "http" in any letter case.
std::string webAddressToOpen(std::string_view address);

// Tells the user, in French (UTF-8) and short enough for a status line, that
// the link has no address and where to set it.
std::string missingWebLinkMessage(WebLink link);

}  // namespace vorkan
