/*
 * Shows one NPC at a time: the record selected in the base browser is read from the shared data.
 * Its details go to the labels, its sprite to the preview and one drop slot, chosen with the
 * scroll bar, to the labels too. The preview asks through a callback, so it follows the selection.
 */
#include "offline/npcs/windows/frmMainNPC.h"

#include <QSignalBlocker>

#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/npcs/npc_details.h"
#include "offline/npcs/windows/npc_sprite_preview.h"
#include "ui/scroll_bars.h"

#include "ui_frmMainNPC.h"

namespace vorkan::offline {

frmMainNPC::frmMainNPC(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Npcs, parent),
      ui_(std::make_unique<Ui::frmMainNPC>()),
      labels_((ui_->setupUi(this), *this)) {
    attachList(ui_->lstNPC, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    ui::setUpStepScrollBar(ui_->scrItem, 1, 10);
    connect(ui_->scrItem, &QScrollBar::valueChanged, this, &frmMainNPC::showDropSlot);
    preview_ = new NpcSpritePreview(ui_->picSprite, context, [this] {
        const auto& data = this->context().data();
        return npcSpriteView(shownNpc(), data.spriteWidth, data.spriteHeight);
    });
}

frmMainNPC::~frmMainNPC() = default;

const records::NpcRecord& frmMainNPC::shownNpc() const {
    return recordOrBlank(recordsOf<records::NpcRecord>(context().data()), selectedRecord());
}

void frmMainNPC::showRecord(std::int32_t /*number*/) {
    labels_.show(npcDetails(shownNpc()));
    preview_->refresh();
    {
        // Blocked so that setValue does not call showDropSlot; the call below then runs once, even
        // when the bar was already at 1 and no signal would fire.
        const QSignalBlocker quiet(ui_->scrItem);
        ui_->scrItem->setValue(1);
    }
    showDropSlot(1);
}

void frmMainNPC::showDropSlot(int slot) {
    const auto& data = context().data();
    labels_.show(dropSlotDetails(shownNpc(), slot,
                                 [&data](std::int32_t number) { return std::string(itemName(data, number)); }));
}

}  // namespace vorkan::offline
