/*
 * An editor window for one NPC. The constructor loads the record, or a blank one when no file
 * exists. Three bind steps then wire the form's controls to a RecordEdit that tracks touched
 * fields, and a sprite preview follows edit_. Drop slot changes are written straight into the
 * in-memory record, while refused chance texts are kept per slot. save stops on any refusal,
 * merges the touched fields into a copy of the in-memory record and hands it to saveFromEditor.
 * Closing goes through EditorClosing, which is told whether anything would be lost.
 */
#include "offline/npcs/windows/frmEditNPC.h"

#include <algorithm>

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/record_names.h"
#include "offline/data/windows/editor_save.h"
#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/npcs/npc_editing.h"
#include "offline/npcs/windows/npc_sprite_preview.h"
#include "ui/message_service.h"
#include "ui/scroll_bars.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmEditNPC.h"

namespace vorkan::offline {
namespace {

using records::NpcRecord;

}  // namespace

// startsNew_ is declared before edit_, so it is already set when edit_'s initialiser reads it.
frmEditNPC::frmEditNPC(OfflineContext& context, std::int32_t number, QWidget* parent)
    : QWidget(parent),
      context_(context),
      number_(number),
      ui_(std::make_unique<Ui::frmEditNPC>()),
      startsNew_(!fileSeen<NpcRecord>(context.data(), number)),
      // An NPC without a file starts blank, not as the missing NPCs' name.
      edit_(startsNew_ ? blankRecord<NpcRecord>() : recordOrBlank(recordsOf<NpcRecord>(context.data()), number_)),
      closing_(this, context,
               QStringLiteral("Les modifications de ce NPC ne sont pas sauvegardées. Fermer l'éditeur sans les "
                              "sauvegarder ?")) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // Qt deletes the window once it has closed, and ui_ and the other members go with it.
    setAttribute(Qt::WA_DeleteOnClose);

    bindCharacteristics();
    bindConfiguration();
    bindDropSlot();
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditNPC::save);
    connect(ui_->cmdAnnuler, &QPushButton::clicked, this, [this] { closing_.finish(); });
}

frmEditNPC::~frmEditNPC() = default;

void frmEditNPC::bindCharacteristics() {
    bindTextBox(ui_->txtName, edit_, fieldRef<&NpcRecord::Nom>());
    bindTextBox(ui_->txtDire, edit_, fieldRef<&NpcRecord::Dire>());

    // There is one row per characteristic bar: the control, its value label, its upper bound and
    // the record field it edits. Every bar starts at 0.
    const struct {
        QScrollBar* bar;
        QLabel* label;
        int maximum;
        FieldRef<NpcRecord> field;
    } bars[] = {
        {ui_->scrSprite, ui_->lblSprite, 500, fieldRef<&NpcRecord::Sprite>()},
        {ui_->scrVision, ui_->lblVision, 30, fieldRef<&NpcRecord::Vision>()},
        {ui_->scrForce, ui_->lblForce, 1000, fieldRef<&NpcRecord::Force>()},
        {ui_->scrDefense, ui_->lblDefense, 1000, fieldRef<&NpcRecord::Defense>()},
        {ui_->scrVitesse, ui_->lblVitesse, 1000, fieldRef<&NpcRecord::Vitesse>()},
        {ui_->scrMagie, ui_->lblMagie, 1000, fieldRef<&NpcRecord::Magie>()},
        {ui_->scrVie, ui_->lblVie, 32767, fieldRef<&NpcRecord::Vie>()},
        {ui_->scrExpDonne, ui_->lblExpDonne, 32767, fieldRef<&NpcRecord::ExpDonne>()},
    };
    for (const auto& row : bars) {
        ui::setUpStepScrollBar(row.bar, 0, row.maximum);
        bindScrollBar(row.bar, row.label, edit_, row.field);
    }
    // Speed and magic are shown but disabled, so the user cannot change them from this editor.
    ui_->scrVitesse->setEnabled(false);
    ui_->scrMagie->setEnabled(false);

    // Any stored value other than 0 is the big sheet, as in the browser;
    // a click stores 1 or 0.
    ui_->chkBig->setChecked(usesBigSheet(edit_.stored().Big));
    // The Big box writes straight into edit_ and then redraws, because wantedSprite reads the
    // edited Big.
    onUserChange(ui_->chkBig, [this](bool checked) {
        edit_.set<&NpcRecord::Big>(checked ? 1 : 0);
        preview_->refresh();
    });
    onUserChange(ui_->scrSprite, [this](int) { preview_->refresh(); });
    // The preview asks wantedSprite on each refresh, so it follows edit_ rather than reading the
    // controls.
    preview_ = new NpcSpritePreview(ui_->picSprite, context_, [this] { return wantedSprite(); });
    preview_->refresh();
}

void frmEditNPC::bindConfiguration() {
    const auto& stored = edit_.stored();
    // The boxes are filled from the stored value: JourNuit 2 ticks only Nuit.
    const auto boxes = dayNightBoxes(stored.JourNuit);
    ui_->chkNuit->setChecked(boxes.nuit);
    ui_->chkJour->setChecked(boxes.jour);
    // Either box recomputes JourNuit from both boxes together.
    onUserChange(ui_->chkNuit, [this](bool) { userSetDayNight(); });
    onUserChange(ui_->chkJour, [this](bool) { userSetDayNight(); });

    // The respawn box accepts whole numbers from 0 upward. A rejected text stays as edit_'s
    // refusal, which save and closeEvent check.
    bindNumberBox(ui_->txtApparition, edit_, fieldRef<&NpcRecord::Apparition>(), kRespawnField);

    QStringList behaviours;
    std::vector<std::int64_t> values;
    // Position and stored value coincide, so entry i of the list stores i, for i from 0 to
    // kBehaviourCount - 1.
    for (std::int32_t value = 0; value < records::kBehaviourCount; ++value) {
        behaviours.append(ui::fromUtf8(records::behaviourName(value, records::BehaviourWording::Editor)));
        values.push_back(value);
    }
    bindChoice(ui_->cmbComportement, edit_, fieldRef<&NpcRecord::Comportement>(), behaviours, values);

    // A box only enables its bar: an unticked box still saves the bar's value.
    const struct {
        QCheckBox* box;
        QScrollBar* bar;
        QLabel* label;
        FieldRef<NpcRecord> field;
    } options[] = {
        {ui_->chkActiveScript, ui_->scrScript, ui_->lblScript, fieldRef<&NpcRecord::Script>()},
        {ui_->chkArmeRequis, ui_->scrArmeRequis, ui_->lblArmeRequis, fieldRef<&NpcRecord::ArmeRequise>()},
    };
    for (const auto& option : options) {
        // A box starts ticked when its field is not 0. Script 12 ticks chkActiveScript and enables
        // its bar.
        const bool used = option.field.number(stored) != 0;
        option.box->setChecked(used);
        option.bar->setEnabled(used);
        ui::setUpStepScrollBar(option.bar, 0, 32767);
        bindScrollBar(option.bar, option.label, edit_, option.field);
        connect(option.box, &QCheckBox::toggled, option.bar, &QWidget::setEnabled);
    }
    // The weapon label shows the stored weapon at first, then follows the bar on each user move.
    showWeaponName(stored.ArmeRequise);
    onUserChange(ui_->scrArmeRequis, [this](int item) { showWeaponName(item); });
}

void frmEditNPC::bindDropSlot() {
    // Slots are numbered 1 to 10 on the bar. slotIndex turns them into 0 to 9.
    ui::setUpStepScrollBar(ui_->scrEmplacement, 1, 10);
    // Item numbers run from 0, which means no item, up to the count of item records.
    ui::setUpStepScrollBar(ui_->scrNumItem, 0, countOf<records::ItemRecord>(context_.data()));
    ui::setUpStepScrollBar(ui_->scrValItem, 0, 1000);
    // This reacts to any change of value, not only to the user's. The slot's controls are
    // therefore refilled whenever refusedChanceShown moves the bar too.
    connect(ui_->scrEmplacement, &QScrollBar::valueChanged, this, &frmEditNPC::showDropSlot);

    // The slot's values go into memory at once, but only when the user
    // changes them: filling the controls writes nothing.
    onUserChange(ui_->scrNumItem, [this](int item) {
        // With no record in memory, the labels still change but nothing is stored.
        if (auto* slot = slotInMemory()) slot->Numero = item;
        ui_->lblItemNum->setText(decimalText(item));
        ui_->lblItemName->setText(shownText(itemName(context_.data(), item)));
    });
    onUserChange(ui_->scrValItem, [this](int count) {
        if (auto* slot = slotInMemory()) slot->Nombre = count;
        ui_->lblItemVal->setText(decimalText(count));
    });
    onUserChange(ui_->txtChance, [this](const QString& text) { userSetChance(text); });
    // Fills the controls for the slot the bar starts on.
    showDropSlot();
}

NpcRecord* frmEditNPC::npcInMemory() const {
    auto& npcs = recordsOf<records::NpcRecord>(context_.data());
    // Numbers start at 1, so 0, negative numbers and numbers past the loaded records give no
    // record.
    if (number_ <= 0 || static_cast<std::size_t>(number_) >= npcs.size()) return nullptr;
    return &npcs.edit(static_cast<std::size_t>(number_));
}

std::size_t frmEditNPC::slotIndex() const {
    // Bar value 3 gives index 2, which is used for both Objets and refusedChances_.
    return static_cast<std::size_t>(ui_->scrEmplacement->value() - 1);
}

records::DropSlot* frmEditNPC::slotInMemory() const {
    auto* npc = npcInMemory();
    if (!npc) return nullptr;
    return &npc->Objets[slotIndex()];
}

void frmEditNPC::userSetChance(const QString& text) {
    // kDropChanceField accepts whole numbers from 1 upward.
    const auto chance = typedNumber(text.toStdString(), kDropChanceField);
    // The refused text is kept per slot, so leaving the slot and coming back shows it again.
    auto& refused = refusedChances_[slotIndex()];
    if (chance) {
        refused.reset();
    } else {
        refused = text;
    }
    // While refused, the slot keeps the chance it had before the typing, not
    // that of a number typed on the way ("99999" on the way to "999999999999").
    if (auto* slot = slotInMemory()) slot->Chance = chance ? chance.value() : chanceBeforeTyping_;
}

bool frmEditNPC::refusedChanceShown() {
    // The lowest refused slot is reported: with slots 3 and 7 refused, the editor jumps to slot 3.
    const auto refused =
        std::find_if(refusedChances_.begin(), refusedChances_.end(), [](const auto& text) { return text.has_value(); });
    if (refused == refusedChances_.end()) return false;
    // Moving the bar refills the slot through showDropSlot, which puts the refused text back in
    // the box before the warning appears.
    ui_->scrEmplacement->setValue(static_cast<int>(refused - refusedChances_.begin()) + 1);
    // The text is parsed again only to obtain the refusal message.
    const auto message = typedNumber(refused->value().toStdString(), kDropChanceField).message();
    ui::warn(this, QStringLiteral("Objet n° %1 : %2").arg(ui_->scrEmplacement->value()).arg(ui::fromUtf8(message)));
    ui_->txtChance->setFocus();
    return true;
}

void frmEditNPC::showDropSlot() {
    const auto* slot = slotInMemory();
    // With no record in memory, a default DropSlot fills the controls.
    const auto drop = slot ? *slot : records::DropSlot{};
    ui_->lblEmplacement->setText(decimalText(ui_->scrEmplacement->value()));
    fillSlider(ui_->scrNumItem, drop.Numero);
    ui_->lblItemNum->setText(decimalText(drop.Numero));
    ui_->lblItemName->setText(shownText(itemName(context_.data(), drop.Numero)));
    fillSlider(ui_->scrValItem, drop.Nombre);
    ui_->lblItemVal->setText(decimalText(drop.Nombre));
    // This is taken each time a slot is shown, so a refused chance falls back to what the slot
    // held at that moment, not to another slot's value.
    chanceBeforeTyping_ = drop.Chance;
    // A refused text for this slot is shown in place of the stored chance.
    ui_->txtChance->setText(refusedChances_[slotIndex()].value_or(decimalText(drop.Chance)));
}

void frmEditNPC::showWeaponName(std::int64_t item) {
    ui_->lblNameArme->setText(shownText(itemName(context_.data(), item)));
}

void frmEditNPC::userSetDayNight() {
    const DayNightBoxes boxes{ui_->chkNuit->isChecked(), ui_->chkJour->isChecked()};
    // If stored is 1 and the user unticks Jour, neither box is ticked and the value stays 1 while
    // both boxes show empty.
    edit_.set<&NpcRecord::JourNuit>(dayNightFromBoxes(boxes, edit_.stored().JourNuit));
}

NpcSpriteView frmEditNPC::wantedSprite() const {
    // The edited record is read, so unsaved Big and Sprite changes appear in the preview.
    const auto& npc = edit_.edited();
    const auto& data = context_.data();
    return npcSpriteView(usesBigSheet(npc.Big), npc.Sprite, data.spriteWidth, data.spriteHeight);
}

void frmEditNPC::save() {
    // Either kind of refusal stops the save, and field refusals are looked at before refused
    // chances.
    if (refusalShown(this, edit_.refusal()) || refusedChanceShown()) return;
    auto* npc = npcInMemory();
    // A number with no record in memory is never saved, and the editor stays open.
    if (!npc) return;
    // The drop table of the record in memory already holds the slot edits.
    auto current = *npc;
    // For an NPC with no file, untouched fields come from a blank record, while the slot edits
    // already made in memory are kept.
    if (startsNew_) {
        current = blankRecord<NpcRecord>();
        current.Objets = npc->Objets;
    }
    if (!saveFromEditor(this, context_, number_, edit_.applyTo(current),
                        QStringLiteral("Le NPC n'a pas été sauvegardé."))) {
        return;  // the editor stays open with the user's changes
    }
    // The editor is finished before the status message is shown.
    closing_.finish();
    context_.showStatus(QStringLiteral("Npc sauvegardé"));
}

void frmEditNPC::closeEvent(QCloseEvent* event) {
    // Touched fields, a refused field or any slot's refused chance count as unsaved work. Slot
    // edits already stored in memory do not count.
    const bool unsaved =
        edit_.anyTouched() || edit_.refusal() != nullptr ||
        std::any_of(refusedChances_.begin(), refusedChances_.end(), [](const auto& text) { return text.has_value(); });
    closing_.closeEvent(event, unsaved);
}

}  // namespace vorkan::offline
