/*
 * Checks how an NPC's stored day-and-night value converts to the editor's two check boxes and
 * back, and how a typed respawn time is parsed. Going from the boxes back to a value needs the
 * previous value, because with neither box ticked the stored value is kept. respawnSeconds accepts
 * any 32-bit signed whole number, with surrounding blanks and one sign, and its refusal names the
 * field.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/npc_editing.h"

namespace vorkan::offline {
namespace {

TEST(NpcEditing, DayNightBoxesFromTheStoredValue) {
    EXPECT_EQ(dayNightBoxes(0), (DayNightBoxes{true, true}));
    EXPECT_EQ(dayNightBoxes(1), (DayNightBoxes{false, true}));
    EXPECT_EQ(dayNightBoxes(2), (DayNightBoxes{true, false}));
    // Any value other than 1 and 2, negatives included, ticks both boxes, the same as 0.
    EXPECT_EQ(dayNightBoxes(7), (DayNightBoxes{true, true}));
    EXPECT_EQ(dayNightBoxes(-1), (DayNightBoxes{true, true}));
}

TEST(NpcEditing, DayNightFromTheBoxesKeepsTheValueWhenNeitherIsTicked) {
    EXPECT_EQ(dayNightFromBoxes({true, true}, 2), 0);
    EXPECT_EQ(dayNightFromBoxes({false, true}, 0), 1);
    EXPECT_EQ(dayNightFromBoxes({true, false}, 0), 2);
    EXPECT_EQ(dayNightFromBoxes({false, false}, 1), 1);
    EXPECT_EQ(dayNightFromBoxes({false, false}, 9), 9);
}

TEST(NpcEditing, RespawnTimeMustBeAWholeNumber) {
    const struct {
        std::string typed;
        std::int32_t seconds;
    } accepted[] = {
        {"0", 0},
        {"60", 60},
        {"  3600 ", 3600},
        {"-5", -5},
        {"+12", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : accepted) {
        const auto seconds = respawnSeconds(c.typed);
        ASSERT_TRUE(seconds.ok()) << c.typed;
        EXPECT_EQ(seconds.value(), c.seconds) << c.typed;
    }
    // Refused inputs include 2147483648, one past the largest accepted value, a second sign, a
    // space after the sign, and any character other than digits.
    for (const std::string typed : {"", "   ", "abc", "12s", "1.5", "1,5", "2147483648", "+-3", "- 3", "0x10"}) {
        const auto seconds = respawnSeconds(typed);
        ASSERT_FALSE(seconds.ok()) << typed;
        EXPECT_NE(seconds.message().find("« Temps de réapparition »"), std::string::npos) << seconds.message();
    }
}

}  // namespace
}  // namespace vorkan::offline
