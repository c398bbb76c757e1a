#pragma once
// The NPC sprite preview of the browser and the editor: the box `picSprite`
// in its 73-pixel frame, redrawn by the 50 ms timer `tmrSpriteNPC` from the
// character or big sprite sheet. The window says what to show; the box is
// placed, sized and drawn only when that changes.
#include <QObject>

#include <functional>

#include "offline/npcs/npc_sprite.h"

class QLabel;
class QTimer;

namespace vorkan::offline {

class OfflineContext;

class NpcSpritePreview final : public QObject {
    Q_OBJECT

public:
    using Wanted = std::function<NpcSpriteView()>;

    // Starts the timer; the preview lives as long as the box.
    NpcSpritePreview(QLabel* box, const OfflineContext& context, Wanted wanted);

    // One tick now, so that a new NPC or sprite shows without waiting.
    void refresh();

private:
    void draw(const NpcSpriteView& view);

    QLabel* box_;
    const OfflineContext& context_;
    Wanted wanted_;
    NpcSpriteStep step_;
    QTimer* timer_;
};

}  // namespace vorkan::offline
