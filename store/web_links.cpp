/*
 * Reads the site and forum addresses through the store, puts a scheme in front of an address that
 * lacks one, and words the French message for an unset address; keyOf gives the one key name that
 * the read and the message share.
 */
#include "web_links.h"

#include "cp1252.h"
#include "server_store.h"

namespace vorkan {
namespace {

std::string_view keyOf(WebLink link) {
    return link == WebLink::Site ? "Site" : "Forum";
}

}  // namespace

std::string webLinkAddress(const ServerStore& store, WebLink link) {
    return store.readIni(kLinksFile, kLinksSection, keyOf(link));
}

std::string webAddressToOpen(std::string_view address) {
    if (address.size() >= 4 && equalsIgnoringCase(address.substr(0, 4), "http")) return std::string(address);
    return "http://" + std::string(address);
}

std::string missingWebLinkMessage(WebLink link) {
    return std::string(link == WebLink::Site ? "Adresse du site" : "Adresse du forum") +
           " non renseignée : " + std::string(kLinksFile) + ", section [" + std::string(kLinksSection) + "], clé " +
           std::string(keyOf(link)) + ".";
}

}  // namespace vorkan
