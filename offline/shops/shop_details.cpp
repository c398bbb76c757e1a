/*
 * Fills a RecordDetails with a shop's three texts, each bound through kShopLabels to the label
 * named beside it.
 */
#include "offline/shops/shop_details.h"

#include <array>

namespace vorkan::offline {
namespace {

using records::ShopRecord;

constexpr std::array kShopLabels{
    bind<&ShopRecord::Nom>("lblNom"),
    bind<&ShopRecord::Bienvenue>("lblBienvenue"),
    bind<&ShopRecord::Sortie>("lblSortie"),
};

}  // namespace

RecordDetails shopDetails(const ShopRecord& shop) {
    RecordDetails details;
    details.setFields(kShopLabels, shop);
    return details;
}

}  // namespace vorkan::offline
