/*
 * Checks that shopDetails gives exactly three label texts: the name with its space padding, the
 * welcome text cut at its first NUL, and an empty text for the never-assigned Sortie.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/shops/shop_details.h"

namespace vorkan::offline {
namespace {

TEST(ShopDetails, TheShopsTextsAsStoredUpToTheirFirstNul) {
    records::ShopRecord shop;
    shop.Nom.assign("Forge");
    shop.Bienvenue.assign(std::string("Entrez\0 !", 9));
    const auto details = shopDetails(shop);
    EXPECT_EQ(details.values.at("lblNom").text, "Forge" + std::string(15, ' '));
    EXPECT_EQ(details.values.at("lblBienvenue").text, "Entrez");
    EXPECT_EQ(details.values.at("lblSortie").text, "");  // never read from a file
    EXPECT_EQ(details.values.size(), 3u);
}

}  // namespace
}  // namespace vorkan::offline
