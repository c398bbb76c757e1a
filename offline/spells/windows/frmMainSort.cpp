#include "offline/spells/windows/frmMainSort.h"

#include <array>

#include "offline/data/offline_data.h"
#include "offline/data/record_names.h"
#include "offline/data/windows/offline_context.h"
#include "offline/spells/spell_values.h"
#include "offline/spells/windows/spell_preview.h"
#include "offline/spells/windows/spell_sound_playing.h"

#include "ui_frmMainSort.h"

namespace vorkan::offline {
namespace {

using records::SpellRecord;

// The labels that show a field as it is stored.
constexpr std::array kSpellLabels{
    bind<&SpellRecord::Nom>("lblNom"),         bind<&SpellRecord::NivReq>("lblNivReq"),
    bind<&SpellRecord::CoutMP>("lblCoutMP"),   bind<&SpellRecord::Portee>("lblPortee"),
    bind<&SpellRecord::Nombre>("lblEffetVal"), bind<&SpellRecord::Anim>("lblNumAnim"),
    bind<&SpellRecord::Temps>("lblDureeAnim"), bind<&SpellRecord::Cycle>("lblCycleAnim"),
};

}  // namespace

frmMainSort::frmMainSort(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Spells, parent),
      ui_(std::make_unique<Ui::frmMainSort>()),
      labels_((ui_->setupUi(this), *this), kSpellLabels),
      preview_(new SpellPreview(
          ui_->picSpell, [&context]() -> const QImage& { return context.sheet(SheetFile::Spells); },
          [this] { return spellTiming(selectedSpell()); }, this)) {
    attachList(ui_->lstSort, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    connect(ui_->cmdRefreshAnim, &QPushButton::clicked, preview_, &SpellPreview::replay);
    connect(ui_->cmdJouerSon, &QPushButton::clicked, this,
            [this] { playSpellSound(this->context(), selectedSpell().Son); });
}

frmMainSort::~frmMainSort() = default;

const records::SpellRecord& frmMainSort::selectedSpell() const {
    return recordOrBlank(recordsOf<records::SpellRecord>(context().data()), selectedRecord());
}

void frmMainSort::showRecord(std::int32_t number) {
    const auto& spell = recordOrBlank(recordsOf<records::SpellRecord>(context().data()), number);
    if (spell.Nom.isBlank()) {
        showBlank();
    } else {
        showSpell(spell);
    }
}

void frmMainSort::showSpell(const records::SpellRecord& spell) {
    labels_.show(spell);
    ui_->lblClassReq->setText(ui::toQString(classRequirementName(context().store(), spell.ClassReq)));
    ui_->lblArene->setText(ui::fromUtf8(zoneText(spell.Zone)));
    ui_->lblType->setText(ui::fromUtf8(records::spellTypeName(spell.Type)));
    // Types 0 and below keep the caption of the spell shown before.
    if (const auto caption = effectCaption(spell.Type)) ui_->lblEffet->setText(ui::fromUtf8(*caption));
    ui_->lblFichierSon->setText(ui::fromUtf8(soundFileName(spell.Son)));
    ui_->cmdJouerSon->setEnabled(true);
    preview_->restart();
}

void frmMainSort::showBlank() {
    for (auto* label : {ui_->lblNom, ui_->lblClassReq, ui_->lblArene, ui_->lblType, ui_->lblEffet, ui_->lblEffetVal,
                        ui_->lblFichierSon}) {
        label->clear();
    }
    for (auto* label :
         {ui_->lblNivReq, ui_->lblCoutMP, ui_->lblPortee, ui_->lblNumAnim, ui_->lblDureeAnim, ui_->lblCycleAnim}) {
        label->setText(QStringLiteral("0"));
    }
    ui_->cmdJouerSon->setEnabled(false);
    preview_->stop();
}

}  // namespace vorkan::offline
