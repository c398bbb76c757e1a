/*
 * Edits one item through a RecordEdit that holds the starting record and the user's changes. The
 * constructor binds every control to a field, then showType shows the groups for the type; each
 * type change by the user runs showType again. The five boxes of Data1 edit a single field and are
 * kept in step by userSetData1. A save checks for a refusal, applies the changes to a freshly read
 * startingItem and writes through saveFromEditor; closing_ asks before unsaved changes are
 * dropped.
 */
#include "offline/items/windows/frmEditItem.h"

#include "offline/data/offline_data.h"
#include "offline/data/record_kinds.h"
#include "offline/data/record_names.h"
#include "offline/data/windows/editor_save.h"
#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"
#include "offline/items/item_editing.h"
#include "offline/items/projectile_names.h"
#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmEditItem.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;

// Data1 and Data2 are each bound from several places, so their field references are shared.
constexpr auto kData1 = fieldRef<&ItemRecord::Data1>();
constexpr auto kData2 = fieldRef<&ItemRecord::Data2>();

}  // namespace

// Initialisation follows declaration order in the header. startsNew_ must be set before edit_,
// because startingItem reads it.
frmEditItem::frmEditItem(OfflineContext& context, std::int32_t number, QWidget* parent)
    : QWidget(parent),
      context_(context),
      number_(number),
      ui_(std::make_unique<Ui::frmEditItem>()),
      startsNew_(!fileSeen<ItemRecord>(context.data(), number)),
      edit_(startingItem()),
      closing_(this, context,
               QStringLiteral("Les modifications de cet objet ne sont pas sauvegardées. Fermer l'éditeur sans les "
                              "sauvegarder ?")) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    setAttribute(Qt::WA_DeleteOnClose);
    // This must follow ItemGroup order (Requirements, Bonuses, Others, Script, Potion, Spell,
    // Costume), since showType indexes it with itemGroupsOf's flags.
    groups_ = {ui_->frameReq,    ui_->frameAjout, ui_->frameAutre,  ui_->frameScript,
               ui_->framePotion, ui_->frameSort,  ui_->frameCostume};

    // bindData1 must fill data1Boxes_ before showType reads it. showType runs last, so the first
    // groups and captions match the stored type.
    bindInformation();
    bindNumbers();
    bindLists();
    bindData1();
    showType();
    connect(ui_->cmdOK, &QPushButton::clicked, this, &frmEditItem::save);
    connect(ui_->cmdAnnuler, &QPushButton::clicked, this, [this] { closing_.finish(); });
}

frmEditItem::~frmEditItem() = default;

ItemRecord frmEditItem::startingItem() const {
    // An item without a file starts blank, not as the missing items' name.
    if (startsNew_) return newItem();
    // Called again at save time, so the changes are applied to the record as it is stored then.
    return recordOrBlank(recordsOf<ItemRecord>(context_.data()), number_);
}

void frmEditItem::bindInformation() {
    bindTextBox(ui_->txtNom, edit_, fieldRef<&ItemRecord::Nom>());
    bindTextBox(ui_->txtDescription, edit_, fieldRef<&ItemRecord::Description>());
    bindChoice(ui_->cmbType, edit_, fieldRef<&ItemRecord::Type>(), itemTypeEntries());
    onUserChange(ui_->cmbType, [this](int) { showType(); });
    bindChoice(ui_->cmbRarete, edit_, fieldRef<&ItemRecord::Rarete>(), rarityEntries());
    bindNumberBox(ui_->txtPic, edit_, fieldRef<&ItemRecord::Pic>(), kIconField);
    onUserChange(ui_->txtPic, [this](const QString&) { showIcon(); });
    showIcon();
}

void frmEditItem::bindNumbers() {
    const struct {
        QLineEdit* box;
        FieldRef<ItemRecord> field;
        NumberField rule;
    } boxes[] = {
        {ui_->txtForceReq, fieldRef<&ItemRecord::ForceReq>(), statField("Force requise")},
        {ui_->txtDefReq, fieldRef<&ItemRecord::DefReq>(), statField("Défense requise")},
        {ui_->txtVitReq, fieldRef<&ItemRecord::VitReq>(), statField("Vitesse requise")},
        {ui_->txtLevelReq, fieldRef<&ItemRecord::LevelReq>(), kLevelField},
        {ui_->txtAddHP, fieldRef<&ItemRecord::AddHP>(), statField("Ajout HP")},
        {ui_->txtAddMP, fieldRef<&ItemRecord::AddMP>(), statField("Ajout MP")},
        {ui_->txtAddSP, fieldRef<&ItemRecord::AddSP>(), statField("Ajout SP")},
        {ui_->txtAddForce, fieldRef<&ItemRecord::AddForce>(), statField("Ajout Force")},
        {ui_->txtAddDef, fieldRef<&ItemRecord::AddDef>(), statField("Ajout défense")},
        {ui_->txtAddVitesse, fieldRef<&ItemRecord::AddVitesse>(), statField("Ajout vitesse")},
        {ui_->txtAddMagie, fieldRef<&ItemRecord::AddMagie>(), statField("Ajout magie")},
        {ui_->txtAddExp, fieldRef<&ItemRecord::AddExp>(), statField("Ajout expérience")},
        {ui_->txtVitesseAttaque, fieldRef<&ItemRecord::VitesseAttaque>(), kAttackSpeedField},
    };
    // Each box has its own rule. LevelReq stops at the largest 16-bit value, while the stats
    // accept any 32-bit number.
    for (const auto& row : boxes) bindNumberBox(row.box, edit_, row.field, row.rule);
    // Its caption, and so its name in a refusal, follows the type.
    bindNumberBox(ui_->txtBonusValeur, edit_, kData2,
                  std::function<NumberField()>([this] { return bonusField(edit_.edited().Type); }));
    // Marks the bonus as typed. Until then, a type change leaves Data2 as stored instead of
    // re-checking the box's text under the new type's rule.
    onUserChange(ui_->txtBonusValeur, [this](const QString&) { bonusTyped_ = true; });
}

void frmEditItem::bindLists() {
    const auto& store = context_.store();
    // Item classes are numbered as their files: -1 is no class.
    bindChoice(ui_->cmbClassReq, edit_, fieldRef<&ItemRecord::ClassReq>(),
               classChoices(store, context_.data().settings.maxClasses, 0));
    bindChoice(ui_->cmbAccessReq, edit_, fieldRef<&ItemRecord::AccessReq>(), accessEntries());
    // Data3 holds the projectile number; 0 is "Aucun".
    bindChoice(ui_->cmbProjectile, edit_, fieldRef<&ItemRecord::Data3>(), projectileEntries(store));
}

void frmEditItem::bindData1() {
    data1Boxes_ = {
        {ui_->txtDurabilite, ItemGroup::Others, kDurabilityField},
        {ui_->txtPotionModif, ItemGroup::Potion, kPotionField},
        {ui_->txtNumScript, ItemGroup::Script, kScriptField},
        {ui_->txtNumeroSort, ItemGroup::Spell, spellNumberField(countOf<records::SpellRecord>(context_.data()))},
        {ui_->txtNumeroCostume, ItemGroup::Costume, kCostumeField},
    };
    for (const auto& data1 : data1Boxes_) {
        // Every box binds the same Data1 with its own group's rule. For example, durability allows
        // -1, while the others start at 0.
        bindNumberBox(data1.box, edit_, kData1, data1.rule);
        // Captures the box so userSetData1 knows which box not to overwrite.
        onUserChange(data1.box, [this, box = data1.box](const QString& text) { userSetData1(box, text); });
    }
    showSpellName();
}

void frmEditItem::userSetData1(QLineEdit* typedIn, const QString& text) {
    // Makes the next showType re-check Data1 against the rules of the groups it then shows.
    data1Typed_ = true;
    // One value, whichever group shows it.
    for (const auto& data1 : data1Boxes_) {
        // Copies the text into the other boxes, so whichever group the type shows holds the same
        // value.
        if (data1.box != typedIn) data1.box->setText(text);
    }
    // The spell name follows Data1, whichever box was typed in.
    showSpellName();
}

void frmEditItem::showType() {
    const auto type = edit_.edited().Type;
    const auto shown = itemGroupsOf(type);
    for (std::size_t g = 0; g < kItemGroupCount; ++g) groups_[g]->setVisible(shown[g]);
    ui_->lblBonusNom->setText(ui::fromUtf8(std::string(bonusCaption(type))));
    const bool potion = shown[static_cast<std::size_t>(ItemGroup::Potion)];
    // Cleared for types without the potion group, so no stale potion kind remains.
    ui_->lblTypePotion->setText(potion ? ui::fromUtf8(std::string(potionKind(type))) : QString());
    // A value typed for another type must suit the box that now shows it,
    // and a refusal must name the box as it is now captioned.
    if (bonusTyped_) takeTypedNumber(edit_, kData2, ui_->txtBonusValeur->text(), bonusField(type));
    // Only boxes in shown groups take their text, each with its own rule. For example, -1 typed as
    // a durability is checked against the range 0 to the spell count once the type becomes a spell
    // scroll.
    if (!data1Typed_) return;
    for (const auto& data1 : data1Boxes_) {
        if (shown[static_cast<std::size_t>(data1.group)]) takeTypedNumber(edit_, kData1, data1.box->text(), data1.rule);
    }
}

void frmEditItem::showIcon() {
    // Draws from the items sheet at the edited Pic, so the icon follows the number being typed.
    drawItemIcon(ui_->picSelect, context_.sheet(SheetFile::Items), edit_.edited().Pic);
}

void frmEditItem::showSpellName() {
    // Reads Data1 as a spell number, whichever group the type shows.
    setFittedText(ui_->lblNomSort,
                  shownText(nameAt(recordsOf<records::SpellRecord>(context_.data()), edit_.edited().Data1)));
}

void frmEditItem::save() {
    // A box holding refused text stops the save before anything is written.
    if (refusalShown(this, edit_.refusal())) return;
    // Fields the user did not touch keep their stored values, because only the changes are applied
    // to the record read now.
    if (!saveFromEditor(this, context_, number_, edit_.applyTo(startingItem()),
                        QStringLiteral("L'objet n'a pas été sauvegardé."))) {
        return;  // the editor stays open with the user's changes
    }
    closing_.finish();
    // Reached only after a successful write.
    context_.showStatus(QStringLiteral("Objet sauvegardé"));
}

void frmEditItem::closeEvent(QCloseEvent* event) {
    // Asks before closing when a field was changed or a box holds refused text.
    closing_.closeEvent(event, edit_.anyTouched() || edit_.refusal() != nullptr);
}

}  // namespace vorkan::offline
