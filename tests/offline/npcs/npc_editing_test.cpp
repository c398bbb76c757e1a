/*
 * Checks the NPC editor's conversions. The stored day-and-night value maps to two check boxes and
 * back, and typedNumber parses the text of a number box against a NumberField's label and minimum.
 * Each case expects either a value or a refusal. A refusal's message must quote the label in
 * guillemets and give the range from the field's minimum up to 2147483647.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "offline/npcs/npc_editing.h"

namespace vorkan::offline {
namespace {

TEST(NpcEditing, DayNightBoxesFromTheStoredValue) {
    EXPECT_EQ(dayNightBoxes(0), (DayNightBoxes{true, true}));
    EXPECT_EQ(dayNightBoxes(1), (DayNightBoxes{false, true}));
    EXPECT_EQ(dayNightBoxes(2), (DayNightBoxes{true, false}));
    // Any value other than 1 and 2 ticks both boxes, like 0.
    EXPECT_EQ(dayNightBoxes(7), (DayNightBoxes{true, true}));
    EXPECT_EQ(dayNightBoxes(-1), (DayNightBoxes{true, true}));
}

TEST(NpcEditing, DayNightFromTheBoxesKeepsTheValueWhenNeitherIsTicked) {
    EXPECT_EQ(dayNightFromBoxes({true, true}, 2), 0);
    EXPECT_EQ(dayNightFromBoxes({false, true}, 0), 1);
    EXPECT_EQ(dayNightFromBoxes({true, false}, 0), 2);
    // With neither box ticked the stored value is kept, even 9, which no pair of boxes produces.
    EXPECT_EQ(dayNightFromBoxes({false, false}, 1), 1);
    EXPECT_EQ(dayNightFromBoxes({false, false}, 9), 9);
}

// The NPC editor's two number boxes: a whole number within the field's
// range, or a refusal naming the field and its range. A chance is one in the
// number: nothing and 0 are refused like any other value out of its range.
TEST(NpcEditing, NumberBoxesTakeAWholeNumberWithinTheFieldsRange) {
    const struct {
        const NumberField* field;
        std::string typed;
        std::optional<std::int32_t> value;  // nothing: refused
    } cases[] = {
        {&kRespawnField, "0", 0},
        {&kRespawnField, "60", 60},
        {&kRespawnField, "  3600 ", 3600},
        {&kRespawnField, "+12", 12},
        {&kRespawnField, "2147483647", 2147483647},
        {&kRespawnField, "-5", std::nullopt},
        {&kRespawnField, "2147483648", std::nullopt},
        {&kRespawnField, "99999999999999999999", std::nullopt},
        {&kRespawnField, "", std::nullopt},
        {&kRespawnField, "   ", std::nullopt},
        {&kRespawnField, "12abc", std::nullopt},
        {&kRespawnField, "1.5", std::nullopt},
        {&kRespawnField, "1,5", std::nullopt},
        {&kRespawnField, "+-3", std::nullopt},
        {&kRespawnField, "- 3", std::nullopt},
        {&kRespawnField, "0x10", std::nullopt},
        {&kDropChanceField, "20", 20},
        {&kDropChanceField, "1", 1},
        {&kDropChanceField, "2147483647", 2147483647},
        {&kDropChanceField, "", std::nullopt},
        {&kDropChanceField, "0", std::nullopt},
        {&kDropChanceField, "12.5x", std::nullopt},
        {&kDropChanceField, "abc", std::nullopt},
        {&kDropChanceField, "99999999999", std::nullopt},
        {&kDropChanceField, "-5", std::nullopt},
    };
    for (const auto& c : cases) {
        // Blanks around the digits and one plus sign are accepted. For respawn, 0 is accepted and
        // -5 refused; a chance needs at least 1, so its 0 is refused. Text far past any 64-bit
        // integer, such as twenty nines, is refused, not wrapped.
        const auto value = typedNumber(c.typed, *c.field);
        // The label and the typed text name each case in the assertion output.
        const auto name = std::string(c.field->label) + " « " + c.typed + " »";
        ASSERT_EQ(value.ok(), c.value.has_value()) << name;
        if (c.value) {
            EXPECT_EQ(value.value(), *c.value) << name;
        } else {
            EXPECT_NE(value.message().find("« " + std::string(c.field->label) + " »"), std::string::npos) << name;
            // The expected range is built from the field's own minimum. For the drop chance, whose
            // smallest accepted value is 1, the message must contain "de 1 à 2147483647".
            const auto range = "de " + std::to_string(c.field->minimum) + " à 2147483647";
            EXPECT_NE(value.message().find(range), std::string::npos) << value.message();
        }
    }
}

}  // namespace
}  // namespace vorkan::offline
