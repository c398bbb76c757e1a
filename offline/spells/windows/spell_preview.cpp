/*
 * Drives the preview. A timer, running from construction, fires every kIntervalMs and calls tick
 * with steady-clock milliseconds. Tick passes the source's current timing and the sheet to
 * animateSpell, where the animation state decides which cell is drawn, if any.
 */
#include "offline/spells/windows/spell_preview.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

#include "offline/data/windows/sheet_drawing.h"

namespace vorkan::offline {
namespace {

std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    // A steady clock is used so that a change of the system time does not make the animation jump.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

void animateSpell(SpellAnimation& animation, const SpellTiming& spell, std::int64_t nowMs, QLabel* box,
                  const QImage& spellSheet) {
    // Without an animation, no frame of the spell shown before stays.
    if (spell.animation <= 0) {
        // The box is cleared only when it shows a picture, so ticks on a spell without animation
        // change nothing.
        if (!box->pixmap().isNull()) box->clear();
        return;
    }
    const auto cell = animation.tick(spell, nowMs);
    // With no cell this tick, or no sheet loaded, the box keeps its last frame.
    if (!cell || spellSheet.isNull()) return;
    showCell(box, spellSheet, *cell);
}

SpellPreview::SpellPreview(QLabel* box, Sheet sheet, Source source, QObject* parent)
    : QObject(parent), box_(box), sheet_(std::move(sheet)), source_(std::move(source)), timer_(new QTimer(this)) {
    setObjectName(QStringLiteral("tmrApercuSort"));
    timer_->setInterval(kIntervalMs);
    connect(timer_, &QTimer::timeout, this, [this] { tick(steadyMilliseconds()); });
    timer_->start();
}

void SpellPreview::replay() {
    animation_.replay();
}

void SpellPreview::restart() {
    animation_.replay();
    // This starts the timer again after stop; on a timer that is already running, QTimer starts
    // its interval over.
    timer_->start();
}

void SpellPreview::stop() {
    animation_.replay();
    timer_->stop();
    box_->clear();
}

void SpellPreview::tick(std::int64_t nowMs) {
    animateSpell(animation_, source_(), nowMs, box_, sheet_());
}

bool SpellPreview::running() const {
    return timer_->isActive();
}

}  // namespace vorkan::offline
