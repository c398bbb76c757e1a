#include "offline/npcs/windows/frmMainNPC.h"

#include <QSignalBlocker>

#include <array>

#include "offline/data/offline_data.h"
#include "offline/data/record_names.h"
#include "offline/data/windows/offline_context.h"
#include "offline/npcs/npc_texts.h"
#include "offline/npcs/windows/npc_sprite_preview.h"
#include "ui/scroll_bars.h"
#include "ui/text.h"

#include "ui_frmMainNPC.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

constexpr std::array kNpcLabels{
    bind<&NpcRecord::Nom>("lblNom"),          bind<&NpcRecord::Dire>("lblDiscution"),
    bind<&NpcRecord::Vie>("lblVieMax"),       bind<&NpcRecord::Vision>("lblVision"),
    bind<&NpcRecord::Force>("lblSTR"),        bind<&NpcRecord::Defense>("lblDef"),
    bind<&NpcRecord::Vitesse>("lblSpeed"),    bind<&NpcRecord::Magie>("lblMagie"),
    bind<&NpcRecord::ExpDonne>("lblExpGive"), bind<&NpcRecord::ArmeRequise>("lblArme"),
    bind<&NpcRecord::Script>("lblScript"),
};

}  // namespace

frmMainNPC::frmMainNPC(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Npcs, parent),
      ui_(std::make_unique<Ui::frmMainNPC>()),
      labels_((ui_->setupUi(this), *this), kNpcLabels) {
    attachList(ui_->lstNPC, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    ui::setUpStepScrollBar(ui_->scrItem, 1, 10);
    connect(ui_->scrItem, &QScrollBar::valueChanged, this, &frmMainNPC::showDropSlot);
    preview_ = new NpcSpritePreview(ui_->picSprite, context, [this] {
        const auto& data = this->context().data();
        return npcSpriteView(shownNpc(), data.spriteWidth, data.spriteHeight);
    });
}

frmMainNPC::~frmMainNPC() = default;

const NpcRecord& frmMainNPC::shownNpc() const {
    return recordOrBlank(recordsOf<records::NpcRecord>(context().data()), selectedRecord());
}

void frmMainNPC::showRecord(std::int32_t /*number*/) {
    const auto& npc = shownNpc();
    labels_.show(npc);
    ui_->lblJN->setText(ui::fromUtf8(dayNightText(npc.JourNuit)));
    ui_->lblSecRegen->setText(ui::fromUtf8(regenerationText(npc.Apparition)));
    ui_->lblComportement->setText(ui::fromUtf8(records::behaviourName(npc.Comportement)));
    preview_->refresh();
    {
        const QSignalBlocker quiet(ui_->scrItem);
        ui_->scrItem->setValue(1);
    }
    showDropSlot(1);
}

void frmMainNPC::showDropSlot(int slot) {
    const auto& drop = shownNpc().Objets[static_cast<std::size_t>(slot - 1)];
    ui_->lblScrItem->setText(ui::fromUtf8(dropSlotCaption(slot)));
    ui_->lblNameItem->setText(ui::fromUtf8(droppedItemText(drop.Numero, itemName(context().data(), drop.Numero))));
    ui_->lblValueItem->setText(decimalText(drop.Nombre));
    ui_->lblChanceItem->setText(ui::fromUtf8(dropChanceText(drop.Chance)));
}

}  // namespace vorkan::offline
