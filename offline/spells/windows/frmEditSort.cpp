/*
 * The spell editor window. edit_ starts from the stored spell, or from newSpell() when the name is
 * blank or no file was seen, and each control is bound to one field of it. The preview plays the
 * spell as stored, while the sound button plays the sound number being edited. OK applies the
 * edits onto the same base record, zeroes the reserve fields and saves through saveFromEditor
 * before closing. Annuler and any close request both end through closing_ without a question.
 */
#include "offline/spells/windows/frmEditSort.h"

#include "offline/data/offline_data.h"
#include "offline/data/windows/editor_save.h"
#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/spells/spell_values.h"
#include "offline/spells/windows/spell_preview.h"
#include "offline/spells/windows/spell_sound_playing.h"
#include "ui/message_service.h"
#include "ui/plain_text.h"
#include "ui/scroll_bars.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmEditSort.h"

namespace vorkan::offline {
namespace {

using records::SpellRecord;

const records::SpellRecord& storedSpell(const OfflineContext& context, std::int32_t number) {
    return recordOrBlank(recordsOf<records::SpellRecord>(context.data()), number);
}

// Turns a formatting function into the text shown beside a bar. The bar's value is narrowed to 32
// bits and the UTF-8 result is converted, so with levelLabel a value of 0 reads "Sort Admin".
ValueText labelText(std::string (*format)(std::int32_t)) {
    return [format](std::int64_t value) { return ui::fromUtf8(format(static_cast<std::int32_t>(value))); };
}

}  // namespace

frmEditSort::frmEditSort(OfflineContext& context, std::int32_t number, QWidget* parent)
    : QWidget(parent),
      context_(context),
      number_(number),
      newSpell_(storedSpell(context, number_).Nom.isBlank() || !fileSeen<SpellRecord>(context.data(), number_)),
      edit_(newSpell_ ? newSpell() : storedSpell(context, number_)),
      ui_(std::make_unique<Ui::frmEditSort>()),
      closing_(this, context, {}) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    // With the close box gone, closeEvent still handles any other close request.
    setWindowFlag(Qt::WindowCloseButtonHint, false);
    // The window is deleted once it has closed, so nothing may keep a pointer to it afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    bindControls();

    // The spell as stored, not as the bars show it: a change is seen once saved.
    preview_ = new SpellPreview(
        ui_->picSpell, [&context]() -> const QImage& { return context.sheet(SheetFile::Spells); },
        [this] { return spellTiming(storedSpell(context_, number_)); }, this);
    connect(ui_->cmdRefresh, &QPushButton::clicked, preview_, &SpellPreview::replay);
    // The sound played is the bar's current value, not the stored one, unlike the preview.
    connect(ui_->cmdJouerSon, &QPushButton::clicked, this, [this] { playSpellSound(context_, edit_.edited().Son); });
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditSort::save);
    connect(ui_->cmdAnnuler, &QPushButton::clicked, this, [this] { closing_.finish(); });
    // The main window and its status line are hidden meanwhile.
    connect(&context_, &OfflineContext::statusShown, ui_->lblStatut, [this](const QString& text) {
        ui_->lblStatut->setText(ui::withQuotesKept(text));
        ui_->lblStatut->setToolTip(ui::plainToolTip(text));
    });
}

frmEditSort::~frmEditSort() = default;

void frmEditSort::bindControls() {
    const auto& settings = context_.data().settings;
    struct Bar {
        QScrollBar* bar;
        QLabel* label;
        FieldRef<SpellRecord> field;
        int minimum, maximum;
        ValueText text;
    };
    // Each entry gives a bar, its value label, its field, its range and its label text. The cycle
    // bar runs from 1 to 10, and the level bar's top comes from the settings.
    const Bar bars[] = {
        {ui_->scrNivReq, ui_->lblNivReq, fieldRef<&SpellRecord::NivReq>(), 0, levelBarMaximum(settings.maxLevel),
         labelText(levelLabel)},
        {ui_->scrCoutMP, ui_->lblCoutMP, fieldRef<&SpellRecord::CoutMP>(), 0, 1000, decimalText},
        {ui_->scrPortee, ui_->lblPortee, fieldRef<&SpellRecord::Portee>(), 0, 30, decimalText},
        {ui_->scrNombre, ui_->lblNombre, fieldRef<&SpellRecord::Nombre>(), 0, 1000, decimalText},
        {ui_->scrAnim, ui_->lblAnim, fieldRef<&SpellRecord::Anim>(), 0, 2000, decimalText},
        {ui_->scrTemps, ui_->lblTemps, fieldRef<&SpellRecord::Temps>(), 0, 500, decimalText},
        {ui_->scrCycle, ui_->lblCycle, fieldRef<&SpellRecord::Cycle>(), 1, 10, labelText(cycleLabel)},
        {ui_->scrSon, ui_->lblSon, fieldRef<&SpellRecord::Son>(), 0, 100, labelText(soundLabel)},
    };
    for (const auto& bar : bars) {
        ui::setUpStepScrollBar(bar.bar, bar.minimum, bar.maximum);
        bindScrollBar(bar.bar, bar.label, edit_, bar.field, bar.text);
    }
    bindTextBox(ui_->txtNom, edit_, fieldRef<&SpellRecord::Nom>());
    bindChoice(ui_->cmbClassReq, edit_, fieldRef<&SpellRecord::ClassReq>(),
               classEntries(context_.store(), settings.maxClasses));
    bindChoice(ui_->cmbType, edit_, fieldRef<&SpellRecord::Type>(), spellTypeEntries());
    bindCheckBox(ui_->chkZone, edit_, fieldRef<&SpellRecord::Zone>());
    if (newSpell_) {
        // A stored record's labels show its numbers alone; a new spell's read
        // as the design of the form gives them.
        ui_->lblNivReq->setText(ui::fromUtf8(levelLabel(0)));
        ui_->lblCycle->setText(ui::fromUtf8(cycleLabel(1)));
        ui_->lblSon->clear();
    }
}

void frmEditSort::save() {
    // A refused value stops the save before anything is written.
    if (refusalShown(this, edit_.refusal())) return;
    // The edits are applied onto the same base that edit_ started from, so fields without a
    // control keep their stored or default values.
    auto record = edit_.applyTo(newSpell_ ? newSpell() : storedSpell(context_, number_));
    // The two reserve fields are written as 0 on every save, whatever was stored.
    record.Reserve1 = 0;
    record.Reserve2 = 0;
    if (!saveFromEditor(this, context_, number_, record, QStringLiteral("Le sort n'a pas été sauvegardé."))) {
        return;  // the editor stays open with the user's changes
    }
    closing_.finish();
    context_.showStatus(QStringLiteral("Sort sauvegardé"));
}

void frmEditSort::closeEvent(QCloseEvent* event) {
    // The close request is handled as "Annuler", so the unsaved edits are dropped.
    closing_.closeEvent(event, /*unsaved=*/false);  // nothing is asked: a close request is "Annuler"
}

}  // namespace vorkan::offline
