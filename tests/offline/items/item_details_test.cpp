/*
 * Tests itemDetails, which turns an item record and two name lookups into the label texts, colours
 * and group flags the item browser shows, and noItemDetails for when nothing is selected. A
 * parameterised suite checks which groups each type byte shows, with and without a name. Single
 * tests cover durability, projectile and class naming, cutting at NULs, sign colours, potion
 * signs, blank names, and the padded name and description.
 */
#include <gtest/gtest.h>

#include "offline/items/item_details.h"
#include "support/case_name.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

// The lookups put the number into the name, so a test can see which class or projectile number was
// asked for.
const ItemNames kNames{
    [](std::int32_t n) { return "Classe " + std::to_string(n); },
    [](std::int32_t n) {
        return "Fl\xE8"
               "che " +
               std::to_string(n);
    },
};

// Only the name and type are set, so every other field keeps its default.
ItemRecord namedItem(std::uint8_t type) {
    ItemRecord item;
    item.Nom.assign("Objet");
    item.Type = type;
    return item;
}

using vorkan::test::operator<<;  // cases print as their `what`

// An empty bonusCaption means lblBonusNom must not appear in the values at all.
struct GroupsCase {
    const char* what;
    std::uint8_t type;
    const char* groups;  // R requirements, B bonuses, O others, S script, P potion, L spell, C costume
    const char* bonusCaption;
};

class ItemGroups : public ::testing::TestWithParam<GroupsCase> {};

TEST_P(ItemGroups, DependOnTheTypeAlone) {
    const auto& c = GetParam();
    // Each type is checked with and without a name, since a blank name must not change the groups.
    for (const bool blankName : {false, true}) {
        auto item = namedItem(c.type);
        if (blankName) item.Nom.assign("");
        const auto details = itemDetails(item, kNames);
        std::string groups;
        // The letters follow the group indexes, so a visible group g adds letters[g]; for example,
        // an equipment type gives "RBO".
        const char letters[] = "RBOSPLC";
        for (std::size_t g = 0; g < kItemGroupCount; ++g) {
            if (details.visible[g]) groups += letters[g];
        }
        EXPECT_EQ(groups, c.groups) << "blank name: " << blankName;
        // An empty caption string asks for the label to be absent rather than blank.
        if (*c.bonusCaption) {
            EXPECT_EQ(details.values.at("lblBonusNom").text, c.bonusCaption);
        } else {
            EXPECT_EQ(details.values.count("lblBonusNom"), 0u);
        }
    }
}

// Types 1 to 5, 18 and 19 are equipment, with the damage caption for 1 and 2 and the defence
// caption for the rest. Types 6 to 11 show only the potion group. Types 0, 12, 13, 17, 20 and 255
// show nothing.
INSTANTIATE_TEST_SUITE_P(
    Types, ItemGroups,
    ::testing::Values(GroupsCase{"unknown 0", 0, "", ""}, GroupsCase{"weapon", 1, "RBO", "Dommages : "},
                      GroupsCase{"two handed", 2, "RBO", "Dommages : "},
                      GroupsCase{"armour", 3, "RBO",
                                 "D\xE9"
                                 "fense : "},
                      GroupsCase{"helmet", 4, "RBO",
                                 "D\xE9"
                                 "fense : "},
                      GroupsCase{"shield", 5, "RBO",
                                 "D\xE9"
                                 "fense : "},
                      GroupsCase{"potion plus hp", 6, "P", ""}, GroupsCase{"potion minus sp", 11, "P", ""},
                      GroupsCase{"key", 12, "", ""}, GroupsCase{"currency", 13, "", ""},
                      GroupsCase{"spell", 14, "L", ""}, GroupsCase{"costume", 15, "C", ""},
                      GroupsCase{"scripted", 16, "S", ""}, GroupsCase{"injectable", 17, "", ""},
                      GroupsCase{"legs", 18, "RBO",
                                 "D\xE9"
                                 "fense : "},
                      GroupsCase{"boots", 19, "RBO",
                                 "D\xE9"
                                 "fense : "},
                      GroupsCase{"beyond the table", 20, "", ""}, GroupsCase{"last byte", 255, "", ""}),
    test::CaseName{});

TEST(ItemDetails, TwoHandedWithUnlimitedDurabilityAndNoProjectile) {
    auto item = namedItem(2);
    // Durability -1 reads Infinie, projectile 0 Aucun and class -1 Aucune, and the bonus value
    // keeps the Plain colour.
    item.Data1 = -1;
    item.Data2 = 12;
    item.Data3 = 0;
    item.ClassReq = -1;
    const auto details = itemDetails(item, kNames);
    EXPECT_EQ(details.values.at("lblBonusNom").text, "Dommages : ");
    EXPECT_EQ(details.values.at("lblBonusValeur"), (ShownValue{"12", ValueColour::Plain}));
    EXPECT_EQ(details.values.at("lblDurabilite").text, "Infinie");
    EXPECT_EQ(details.values.at("lblNomProjectile").text, "Aucun");
    EXPECT_EQ(details.values.at("lblClassReq").text, "Aucune");
}

TEST(ItemDetails, ClassAndProjectileAreNamedByTheirNumbers) {
    auto item = namedItem(1);
    // Class 0 is looked up like any other class; it is -1 that reads Aucune.
    item.ClassReq = 0;
    item.Data3 = 2;
    item.Data1 = 150;
    const auto details = itemDetails(item, kNames);
    EXPECT_EQ(details.values.at("lblClassReq").text, "Classe 0");
    EXPECT_EQ(details.values.at("lblNomProjectile").text,
              "Fl\xE8"
              "che 2");
    EXPECT_EQ(details.values.at("lblDurabilite").text, "150");
}

TEST(ItemDetails, NamesFromTheServersFilesShowUpToTheirFirstNul) {
    // Each lookup returns six bytes with a NUL inside, and the shown name stops at that NUL.
    const ItemNames names{[](std::int32_t) { return std::string("Mage\0x", 6); },
                          [](std::int32_t) { return std::string("Dard\0y", 6); }};
    auto item = namedItem(1);
    item.ClassReq = 1;
    item.Data3 = 1;
    const auto details = itemDetails(item, names);
    EXPECT_EQ(details.values.at("lblClassReq").text, "Mage");
    EXPECT_EQ(details.values.at("lblNomProjectile").text, "Dard");
}

TEST(ItemDetails, NegativeNumbersAreRedAndOthersGreen) {
    // AddMP, AddHP and ForceReq are coloured by sign, zero counting as green. AccessReq left at 0
    // reads Joueur.
    auto item = namedItem(3);
    item.AddMP = -5;
    item.AddHP = 0;
    item.ForceReq = 7;
    item.LevelReq = -2;
    const auto details = itemDetails(item, kNames);
    EXPECT_EQ(details.values.at("lblAddMP"), (ShownValue{"-5", ValueColour::Red}));
    EXPECT_EQ(details.values.at("lblAddHP"), (ShownValue{"0", ValueColour::Green}));
    EXPECT_EQ(details.values.at("lblForceReq"), (ShownValue{"7", ValueColour::Green}));
    // The level and the other plain numbers keep the usual colour.
    EXPECT_EQ(details.values.at("lblLevelReq"), (ShownValue{"-2", ValueColour::Plain}));
    EXPECT_EQ(details.values.at("lblAccessReq").text, "Joueur");
}

TEST(ItemDetails, PotionsShowTheirSignAndColour) {
    // The sign and colour come from the type, not from the stored number. The poison (9) shows -30
    // in red for a stored 30, and the mana potion (7) shows +20 in green.
    auto poison = namedItem(9);
    poison.Data1 = 30;
    const auto details = itemDetails(poison, kNames);
    EXPECT_EQ(details.values.at("lblTypePotion").text, "-HP");
    EXPECT_EQ(details.values.at("lblPotionModif"), (ShownValue{"-30", ValueColour::Red}));
    auto mana = namedItem(7);
    mana.Data1 = 20;
    EXPECT_EQ(itemDetails(mana, kNames).values.at("lblTypePotion").text, "+MP");
    EXPECT_EQ(itemDetails(mana, kNames).values.at("lblPotionModif"), (ShownValue{"+20", ValueColour::Green}));
}

TEST(ItemDetails, ABlankNameStillShowsTheGroupsWithTheRecordsValues) {
    auto item = namedItem(3);
    item.Nom.assign("");
    item.Description.assign("Cachee");
    item.DefReq = 4;
    item.Rarete = 2;
    // With a blank name, Rarete 2 is not shown and the description is dropped, yet the requirement
    // group and its DefReq value still appear.
    const auto details = itemDetails(item, kNames);
    EXPECT_EQ(details.values.at("lblNomItem").text, "Nom : <Vide>");
    EXPECT_EQ(details.values.at("lblTypeItem").text, "Type : Aucun");
    EXPECT_EQ(details.values.at("lblDesc").text, "Description :");
    EXPECT_EQ(details.values.at("lblRarete").text, "");
    EXPECT_TRUE(details.shows(ItemGroup::Requirements));
    EXPECT_EQ(details.values.at("lblDefReq").text, "4");
}

TEST(ItemDetails, NamedItemsShowTheirInformation) {
    auto item = namedItem(16);
    item.Description.assign("Une fiole");
    item.Rarete = 9;
    item.Data1 = 3;
    const auto details = itemDetails(item, kNames);
    EXPECT_EQ(details.values.at("lblNomItem").text, "Nom : Objet               ");
    EXPECT_EQ(details.values.at("lblTypeItem").text, "Type : Script\xE9");
    EXPECT_EQ(details.values.at("lblDesc").text.substr(0, 23), "Description : Une fiole");
    // The text is the 14-character caption plus all 150 description bytes, padding included, so
    // 164 in all.
    EXPECT_EQ(details.values.at("lblDesc").text.size(), 14u + 150u);
    // Rarete 9 has no rarity name of its own and reads as unknown.
    EXPECT_EQ(details.values.at("lblRarete").text, "Raret\xE9 inconnue");
    EXPECT_EQ(details.values.at("lblNumScript").text, "3");
}

TEST(ItemDetails, NoItemSelectedEmptiesTheInformationAndShowsNoGroup) {
    const auto details = noItemDetails();
    for (const auto* label : {"lblNomItem", "lblTypeItem", "lblDesc", "lblRarete"}) {
        EXPECT_EQ(details.values.at(label), ShownValue{""}) << label;
    }
    // Only the four information labels are present, and every group flag is false.
    EXPECT_EQ(details.values.size(), 4u);
    EXPECT_EQ(details.visible, (std::array<bool, kItemGroupCount>{}));
}

}  // namespace
}  // namespace vorkan::offline
