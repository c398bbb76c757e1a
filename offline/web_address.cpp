#include "web_address.h"

#include "store/cp1252.h"

namespace vorkan::offline {

std::string webAddressToOpen(std::string_view address) {
    if (address.size() >= 4 && equalsIgnoringCase(address.substr(0, 4), "http")) return std::string(address);
    return "http://" + std::string(address);
}

}  // namespace vorkan::offline
