#pragma once
// The main menu's fade-in: the window's constant alpha goes 1, 6, 11, ...
// while it stays within the target, then the window becomes an ordinary
// opaque one when the target is full opacity. The window's timer steps it.
namespace vorkan::launcher {

class FadeSchedule {
public:
    static constexpr int kFirstAlpha = 1;
    static constexpr int kAlphaStep = 5;
    static constexpr int kOpaque = 255;
    // Pauses before the first step and between steps, in milliseconds.
    static constexpr int kStartDelayMs = 100;
    static constexpr int kStepMs = 1;

    explicit FadeSchedule(int target = kOpaque);

    bool finished() const { return next_ > target_; }
    // The alpha to show now; the schedule moves on to the next one.
    // Only valid while not finished.
    int takeStep();
    // The alpha the window keeps once every step has run: fully opaque for a
    // target of 255, else the last alpha reached (the first when none was).
    int finalAlpha() const;

private:
    int target_;
    int next_ = kFirstAlpha;
};

}  // namespace vorkan::launcher
