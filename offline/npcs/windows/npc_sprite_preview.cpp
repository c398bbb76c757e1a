/*
 * Polls the window's callback every 50 ms and passes the wanted view to step_, which yields a view
 * only when it has changed; only then is the box moved, sized and redrawn from the chosen sheet.
 */
#include "offline/npcs/windows/npc_sprite_preview.h"

#include <QLabel>
#include <QTimer>

#include <cmath>

#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"

namespace vorkan::offline {

NpcSpritePreview::NpcSpritePreview(QLabel* box, const OfflineContext& context, Wanted wanted)
    : QObject(box), box_(box), context_(context), wanted_(std::move(wanted)), timer_(new QTimer(this)) {
    timer_->setObjectName(QStringLiteral("tmrSpriteNPC"));
    timer_->setInterval(50);
    connect(timer_, &QTimer::timeout, this, &NpcSpritePreview::refresh);
    timer_->start();
}

void NpcSpritePreview::refresh() {
    if (const auto view = step_.tick(wanted_())) draw(*view);
}

void NpcSpritePreview::draw(const NpcSpriteView& view) {
    // A half pixel of the centred place falls to the left and top.
    box_->setGeometry(static_cast<int>(std::floor(view.place.left)), static_cast<int>(std::floor(view.place.top)),
                      static_cast<int>(view.cell.width), static_cast<int>(view.cell.height));
    switch (view.sheet) {
    // None clears the picture, but the box keeps the place and size just set.
    case NpcSheet::None: box_->clear(); return;
    case NpcSheet::Character: showCell(box_, context_.sheet(SheetFile::Sprites), view.cell); return;
    case NpcSheet::Big: showCell(box_, context_.sheet(SheetFile::BigSprites), view.cell); return;
    }
}

}  // namespace vorkan::offline
