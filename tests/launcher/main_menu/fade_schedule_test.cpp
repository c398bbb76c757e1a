/*
 * Checks the alpha steps of a fade-in: alpha starts at 1 and rises by 5 each step while it stays
 * within the target, and finalAlpha gives the value the window is left at. With no target the fade
 * runs to 251, then ends fully opaque at 255.
 */
#include <gtest/gtest.h>

#include <vector>

#include "launcher/fade_schedule.h"
#include "support/case_name.h"

namespace vorkan::launcher {
namespace {

// Drains the schedule, collecting each alpha in order; takeStep is called only while finished() is
// false.
std::vector<int> stepsOf(FadeSchedule& fade) {
    std::vector<int> steps;
    while (!fade.finished()) steps.push_back(fade.takeStep());
    return steps;
}

TEST(FadeSchedule, FullOpacityRisesByFiveFromOneThenBecomesOpaque) {
    FadeSchedule fade;
    const auto steps = stepsOf(fade);
    // 51 steps, the last being 1 + 5 × 50 = 251.
    ASSERT_EQ(steps.size(), 51u);
    for (std::size_t i = 0; i < steps.size(); ++i) EXPECT_EQ(steps[i], 1 + 5 * static_cast<int>(i));
    EXPECT_EQ(steps.back(), 251);
    EXPECT_EQ(fade.finalAlpha(), 255);
}

using vorkan::test::operator<<;  // cases print as their `what`

// A target alpha, how many steps the fade takes to reach it, and the alpha it rests at.
struct PartialFade {
    const char* what;
    int target;
    std::size_t stepCount;
    int finalAlpha;
};

class PartialFades : public ::testing::TestWithParam<PartialFade> {};

TEST_P(PartialFades, StayAtTheLastAlphaReached) {
    const auto& fade = GetParam();
    FadeSchedule schedule(fade.target);
    EXPECT_EQ(stepsOf(schedule).size(), fade.stepCount);
    EXPECT_EQ(schedule.finalAlpha(), fade.finalAlpha);
}

// Target 100 gives steps 1, 6, …, 96 (1 + 5 × 19), so 20 steps ending at 96; target 0 takes no
// step but still reports 1.
INSTANTIATE_TEST_SUITE_P(Targets, PartialFades,
                         ::testing::Values(PartialFade{"between two steps", 100, 20, 96},
                                           PartialFade{"exactly on a step", 251, 51, 251},
                                           PartialFade{"just above the last step", 254, 51, 251},
                                           PartialFade{"first step only", 1, 1, 1},
                                           PartialFade{"zero keeps the first alpha", 0, 0, 1}),
                         test::CaseName{});

}  // namespace
}  // namespace vorkan::launcher
