/*
 * Plays a SpellAnimation against a made-up clock advanced 50 ms per tick and records which frame
 * each tick draws. A drawn cell's x gives the frame as x / 32, and its y must be the spell's
 * animation row times 32. SpellTiming is given as animation, frame time in milliseconds and cycle
 * count. The tests also check replay and cyclesPlayed once the cycles run out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "offline/spells/spell_animation.h"

namespace vorkan::offline {
namespace {

constexpr std::int64_t kTick = 50;
constexpr std::int64_t kStart = 100000;  // a system clock well past zero

// Frames drawn on `ticks` timer ticks, -1 where nothing was drawn.
std::vector<int> play(SpellAnimation& animation, const SpellTiming& spell, int ticks, std::int64_t& now) {
    std::vector<int> frames;
    for (int i = 0; i < ticks; ++i, now += kTick) {
        const auto cell = animation.tick(spell, now);
        // -1 records a tick where tick returned nothing.
        frames.push_back(cell ? static_cast<int>(cell->x / 32) : -1);
        if (cell) {
            EXPECT_EQ(cell->y, spell.animation * 32);
        }
    }
    return frames;
}

TEST(SpellAnimation, FortyMillisecondFramesAdvanceOnEveryTickUpToElevenThenCycle) {
    SpellAnimation animation;
    std::int64_t now = kStart;
    // With 40 ms frames and 50 ms ticks, every tick is past the frame time, so the frame moves by
    // one per tick; after 11 it returns to 1 and one cycle is counted.
    const auto frames = play(animation, {2, 40, 2}, 14, now);
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, 2, 3}));
    EXPECT_EQ(animation.cyclesPlayed(), 1);
}

TEST(SpellAnimation, SlowerFramesWaitForTheirTime) {
    SpellAnimation animation;
    std::int64_t now = kStart;
    // With 120 ms frames the frame moves 150 ms and again 300 ms after the first tick, each time
    // once 120 ms have passed since it last moved.
    EXPECT_EQ(play(animation, {1, 120, 1}, 7, now), (std::vector<int>{1, 1, 1, 2, 2, 2, 3}));
}

TEST(SpellAnimation, NothingIsDrawnWithoutAnimationOrCycles) {
    // An animation row of 0 or below, or zero cycles, draws nothing.
    for (const SpellTiming spell : {SpellTiming{0, 40, 1}, SpellTiming{-3, 40, 1}, SpellTiming{2, 40, 0}}) {
        SpellAnimation animation;
        std::int64_t now = kStart;
        EXPECT_EQ(play(animation, spell, 3, now), (std::vector<int>{-1, -1, -1}));
    }
}

TEST(SpellAnimation, StopsAfterItsCyclesAndReplayPlaysThemAgain) {
    SpellAnimation animation;
    std::int64_t now = kStart;
    const SpellTiming spell{1, 40, 1};
    auto frames = play(animation, spell, 14, now);
    // Frames 1 to 11, then the cycle is counted while frame 1 is drawn, then nothing.
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 1, -1, -1}));

    // replay allows more cycles but keeps the current frame, so drawing resumes at frame 2.
    animation.replay();
    frames = play(animation, spell, 2, now);
    EXPECT_EQ(frames, (std::vector<int>{2, 3}));  // the frame is not reset
}

TEST(SpellAnimation, ReplayOfATwoCycleSpellPlaysTwiceMoreThenStops) {
    SpellAnimation animation;
    std::int64_t now = kStart;
    const SpellTiming spell{3, 40, 2};
    play(animation, spell, 40, now);
    ASSERT_EQ(animation.cyclesPlayed(), 2);
    ASSERT_EQ(play(animation, spell, 1, now), std::vector<int>{-1});

    // After replay the count ends at the spell's two cycles again, not four.
    animation.replay();
    const auto frames = play(animation, spell, 40, now);
    // Two more cycles: the frame runs on to 11 twice, then nothing is drawn.
    const auto elevens = std::count(frames.begin(), frames.end(), 11);
    EXPECT_EQ(elevens, 2);
    EXPECT_EQ(animation.cyclesPlayed(), 2);
    EXPECT_EQ(frames.back(), -1);
}

}  // namespace
}  // namespace vorkan::offline
