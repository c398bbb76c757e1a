/*
 * Tests RecordDetails, a map from label names to shown values (a text plus a colour). setFields
 * fills it from a binding table and a record, set and setUtf8 add a window's own texts, and a
 * later value for a label replaces the earlier one.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "offline/data/record_details.h"
#include "offline/records/records.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

TEST(RecordDetails, FieldsShowTextsUpToTheirFirstNulAndNumbersInDecimal) {
    static constexpr std::array table{bind<&NpcRecord::Nom>("lblNom"), bind<&NpcRecord::Dire>("lblDire"),
                                      bind<&NpcRecord::Vie>("lblVie")};
    NpcRecord npc;  // texts never read from a file: NUL bytes
    npc.Dire.assign("Halte");
    npc.Vie = -3;
    RecordDetails details;
    details.setFields(table, npc);
    EXPECT_EQ(details.values.at("lblNom"), ShownValue{""});
    // Only the first NUL cuts a text; space padding is kept.
    EXPECT_EQ(details.values.at("lblDire").text, std::string("Halte") + std::string(95, ' '));  // padding kept
    EXPECT_EQ(details.values.at("lblVie"), ShownValue{"-3"});

    npc.Nom.assign(std::string("Ga\0rde", 6));
    details.setFields(table, npc);
    // Text after an embedded NUL is not shown.
    EXPECT_EQ(details.values.at("lblNom").text, "Ga");
}

TEST(RecordDetails, OwnTextsBecomeWindows1252AndTheLastValueOfALabelHolds) {
    RecordDetails details;
    details.setUtf8("lblJN", "Régénération");
    // setUtf8 converts to Windows-1252, so each é becomes one byte.
    EXPECT_EQ(details.values.at("lblJN").text, "R\xE9g\xE9n\xE9ration");
    details.set("lblJN", "-5", ValueColour::Red);
    EXPECT_EQ(details.values.at("lblJN"), (ShownValue{"-5", ValueColour::Red}));
    // Setting the same label twice leaves a single entry.
    EXPECT_EQ(details.values.size(), 1u);
}

}  // namespace
}  // namespace vorkan::offline
