/*
 * The spell browser's window: RecordBrowser handles the list and filter and calls showRecord with
 * a record number, which fills the detail labels and starts or stops the preview. The preview and
 * the sound button read the selected spell each time they act, so they follow the selection
 * without keeping their own copy.
 */
#include "offline/spells/windows/frmMainSort.h"

#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/spells/spell_details.h"
#include "offline/spells/spell_values.h"
#include "offline/spells/windows/spell_preview.h"
#include "offline/spells/windows/spell_sound_playing.h"

#include "ui_frmMainSort.h"

namespace vorkan::offline {

// The comma operator runs setupUi before labels_ is built from the window, which works because ui_
// is declared before labels_. The preview's two lambdas fetch the spell sheet and the selected
// spell's timing again at every tick.
frmMainSort::frmMainSort(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Spells, parent),
      ui_(std::make_unique<Ui::frmMainSort>()),
      labels_((ui_->setupUi(this), *this)),
      preview_(new SpellPreview(
          ui_->picSpell, [&context]() -> const QImage& { return context.sheet(SheetFile::Spells); },
          [this] { return spellTiming(selectedSpell()); }, this)) {
    attachList(ui_->lstSort, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    // Replay leaves the timer as it is, so after a blank spell has stopped it, Rafraichir draws
    // nothing until another spell restarts it.
    connect(ui_->cmdRefreshAnim, &QPushButton::clicked, preview_, &SpellPreview::replay);
    // The sound number is read from the current selection when the button is clicked.
    connect(ui_->cmdJouerSon, &QPushButton::clicked, this,
            [this] { playSpellSound(this->context(), selectedSpell().Son); });
}

frmMainSort::~frmMainSort() = default;

const records::SpellRecord& frmMainSort::selectedSpell() const {
    return recordOrBlank(recordsOf<records::SpellRecord>(context().data()), selectedRecord());
}

void frmMainSort::showRecord(std::int32_t number) {
    const auto& spell = recordOrBlank(recordsOf<records::SpellRecord>(context().data()), number);
    const auto& store = context().store();
    labels_.show(
        spellDetails(spell, [&store](std::int32_t classReq) { return classRequirementName(store, classReq); }));
    // A blank spell has no animation or sound to play.
    const bool blank = spell.Nom.isBlank();
    ui_->cmdJouerSon->setEnabled(!blank);
    // Restart plays the cycles again from the first one, while stop also clears the picture.
    if (blank) {
        preview_->stop();
    } else {
        preview_->restart();
    }
}

}  // namespace vorkan::offline
