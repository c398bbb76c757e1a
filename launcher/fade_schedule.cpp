/*
 * Steps the fade alpha and works out where it stops.
 */
#include "fade_schedule.h"

#include <algorithm>

namespace vorkan::launcher {

FadeSchedule::FadeSchedule(int target) : target_(std::clamp(target, 0, kOpaque)) {}

int FadeSchedule::takeStep() {
    const int alpha = next_;
    next_ += kAlphaStep;
    return alpha;
}

int FadeSchedule::finalAlpha() const {
    if (target_ == kOpaque) return kOpaque;
    // For a target of 200: steps = (200 - 1) / 5 + 1 = 40, so the final alpha is 1 + 39 * 5 = 196.
    // A target below 1 gives no steps.
    const int steps = target_ < kFirstAlpha ? 0 : (target_ - kFirstAlpha) / kAlphaStep + 1;
    return steps == 0 ? kFirstAlpha : kFirstAlpha + (steps - 1) * kAlphaStep;
}

}  // namespace vorkan::launcher
