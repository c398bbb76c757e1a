#pragma once
// The animation preview of the spell browser and the spell editor: a 50 ms
// timer plays the spell's animation into the picture box with the spell
// animation state machine. The spell is asked afresh at every tick, so the
// browser follows its selection and the editor its stored record.
#include <QObject>

#include <cstdint>
#include <functional>

#include "offline/spells/spell_animation.h"

class QImage;
class QLabel;
class QTimer;

namespace vorkan::offline {

// One tick of a spell preview: the frame to show, if any, drawn from the
// program's spell sheet; the box keeps its picture otherwise, but is
// emptied for a spell without animation.
void animateSpell(SpellAnimation& animation, const SpellTiming& spell, std::int64_t nowMs, QLabel* box,
                  const QImage& spellSheet);

class SpellPreview final : public QObject {
    Q_OBJECT

public:
    // What the preview plays, asked at every tick.
    using Source = std::function<SpellTiming()>;
    using Sheet = std::function<const QImage&()>;

    static constexpr int kIntervalMs = 50;

    // The preview draws into `box`, from the spell sheet `sheet` returns.
    SpellPreview(QLabel* box, Sheet sheet, Source source, QObject* parent = nullptr);

    // "Rafraichir": the animation plays its number of cycles again.
    void replay();
    // A new spell: its cycles are played from the start, the timer runs.
    void restart();
    // No spell to show: the timer stops and the picture is cleared.
    void stop();

    // One timer tick at `nowMs` (steady clock, milliseconds).
    void tick(std::int64_t nowMs);

    bool running() const;
    const SpellAnimation& animation() const { return animation_; }

private:
    QLabel* box_;
    Sheet sheet_;
    Source source_;
    QTimer* timer_;
    SpellAnimation animation_;
};

}  // namespace vorkan::offline
