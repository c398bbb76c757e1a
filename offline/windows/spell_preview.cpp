/*
 * Drives a spell preview from a timer. On each tick it reads the spell's timing from the source
 * and the sheet from the sheet getter, and passes them to animateSpell with the steady clock's
 * milliseconds. replay rewinds the animation only, restart also starts the timer, and stop halts
 * it and empties the box.
 */
#include "spell_preview.h"

#include <QLabel>
#include <QTimer>

#include <chrono>

#include "sheet_drawing.h"

namespace vorkan::offline {
namespace {

// A steady clock never goes back, so the times the animation compares stay in order.
std::int64_t steadyMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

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
