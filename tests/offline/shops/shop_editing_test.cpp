/*
 * Tests ShopSlotEdits, which keeps texts typed into shop slot fields, checks each against the rule
 * slotFieldRule builds from the field and the item count, and applies only accepted values onto a
 * stored ShopRecord.
 */
#include <gtest/gtest.h>

#include "offline/shops/shop_editing.h"

namespace vorkan::offline {
namespace {

using records::ShopRecord;
using records::TradeSlot;

// Two nonzero slots, one holding values outside the typed ranges, so applying edits can be checked
// to keep untyped bytes.
ShopRecord stocked() {
    ShopRecord shop;
    shop.Rayons[0].Slots[2] = {5, 3, 7, 2};
    shop.Rayons[5].Slots[65] = {-1, 99, 300, -4};
    return shop;
}

// The item count behind every rule here, so item numbers 0 to 12 are accepted.
constexpr std::int32_t kItems = 12;

void type(ShopSlotEdits& edits, SlotAddress at, SlotField field, std::string_view typed) {
    edits.type(at, field, typed, slotFieldRule(field, kItems));
}

TEST(ShopSlotEdits, OnlyTheFieldsTypedChangeAndEveryOtherByteStays) {
    ShopSlotEdits edits;
    EXPECT_FALSE(edits.any());
    type(edits, {5, 65}, SlotField::ObjetRecu, "7");
    // Spaces around the number are accepted.
    type(edits, {0, 2}, SlotField::QuantiteDonnee, " 9 ");
    EXPECT_TRUE(edits.any());

    const auto shop = stocked();
    auto expected = shop;
    expected.Rayons[5].Slots[65].ObjetRecu = 7;
    expected.Rayons[0].Slots[2].QuantiteDonnee = 9;
    EXPECT_EQ(edits.applyTo(shop), expected);
    EXPECT_EQ(edits.slotOf(shop, {5, 65}), (TradeSlot{-1, 99, 7, -4}));
    // An untouched slot comes from the shop unchanged, here all zeros.
    EXPECT_EQ(edits.slotOf(shop, {0, 3}), TradeSlot{});
}

TEST(ShopSlotEdits, ARefusedTextKeepsTheLastValueAndNamesTheShelfTheSlotAndTheField) {
    ShopSlotEdits edits;
    const auto shop = stocked();
    type(edits, {0, 2}, SlotField::ObjetDonne, "6");
    type(edits, {0, 2}, SlotField::ObjetDonne, "13");  // beyond the twelve items
    type(edits, {3, 0}, SlotField::QuantiteRecue, "-1");
    // The refused 13 leaves the last accepted 6 in place, while its text stays available.
    EXPECT_EQ(edits.slotOf(shop, {0, 2}).ObjetDonne, 6);
    ASSERT_NE(edits.refusedText({0, 2}, SlotField::ObjetDonne), nullptr);
    EXPECT_EQ(*edits.refusedText({0, 2}, SlotField::ObjetDonne), "13");
    EXPECT_EQ(edits.refusedText({0, 2}, SlotField::ObjetRecu), nullptr);

    auto first = edits.firstRefusal();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at, (SlotAddress{0, 2}));
    EXPECT_EQ(first->field, SlotField::ObjetDonne);
    // Shelf 0 is named Armes, and slot index 2 is shown as n° 3.
    EXPECT_EQ(first->message,
              "Rayon « Armes », emplacement n° 3 : Le champ « Objet donné » doit contenir un nombre entier de 0 à 12 "
              "(0 pour aucun objet).");

    type(edits, {0, 2}, SlotField::ObjetDonne, "12");
    // Once 12 is accepted, the refusal at shelf 3, slot 0 comes first.
    first = edits.firstRefusal();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->at, (SlotAddress{3, 0}));
    EXPECT_TRUE(first->message.starts_with("Rayon « Casques », emplacement n° 1 : Le champ « Quantité reçue »"))
        << first->message;
    type(edits, {3, 0}, SlotField::QuantiteRecue, "0");
    EXPECT_FALSE(edits.firstRefusal());
}

TEST(ShopSlotEdits, ItemNumbersGoUpToTheItemsAndQuantitiesHaveNoUpperBound) {
    EXPECT_EQ(slotFieldRule(SlotField::ObjetRecu, 40).maximum, 40);
    // A negative item count gives a maximum of 0.
    EXPECT_EQ(slotFieldRule(SlotField::ObjetDonne, -3).maximum, 0);
    EXPECT_EQ(slotFieldRule(SlotField::QuantiteDonnee, 40).minimum, 0);
    EXPECT_EQ(slotFieldRule(SlotField::QuantiteDonnee, 40).maximum, 2147483647);
}

}  // namespace
}  // namespace vorkan::offline
