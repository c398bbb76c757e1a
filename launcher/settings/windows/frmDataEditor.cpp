/*
 * The Data.ini editor maps each DataSetting to one control through two tables, nineteen line edits
 * and four combo boxes. display and collect walk those tables in opposite directions. The
 * constructor loads the file into shown_ and displays it. save collects the boxes, lets
 * checkDataNumbers vet them against shown_, writes them through saveDataConfig, and only then
 * adopts the edits as the new shown_.
 */
#include "frmDataEditor.h"

#include "ui/message_service.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_frmDataEditor.h"

namespace vorkan {

using settings::DataSetting;

namespace {

// Pairs a setting with the control that edits it. Both tables are rebuilt from ui on every call,
// so they always point at the current controls.
template <class Control>
struct Field {
    DataSetting setting;
    Control* control;
};

// Box numbers do not follow the setting order: Text14 holds MaxPartyMembers and Text13 holds
// PkLevel, so each new row must name its box exactly.
std::array<Field<QLineEdit>, 19> textFields(Ui::frmDataEditor& ui) {
    return {{
        {DataSetting::GameName, ui.Text1},
        {DataSetting::WebSite, ui.Text15},
        {DataSetting::Port, ui.Text16},
        {DataSetting::MaxPlayers, ui.Text2},
        {DataSetting::MaxItems, ui.Text3},
        {DataSetting::MaxNpcs, ui.Text4},
        {DataSetting::MaxShops, ui.Text5},
        {DataSetting::MaxSpells, ui.Text6},
        {DataSetting::MaxMaps, ui.Text7},
        {DataSetting::MaxMapItems, ui.Text8},
        {DataSetting::MaxGuilds, ui.Text9},
        {DataSetting::MaxGuildMembers, ui.Text10},
        {DataSetting::MaxEmoticons, ui.Text11},
        {DataSetting::MaxLevel, ui.Text12},
        {DataSetting::MaxPartyMembers, ui.Text14},
        {DataSetting::PkLevel, ui.Text13},
        {DataSetting::BePkedLevel, ui.Text17},
        {DataSetting::PartyRangeLevel, ui.Text18},
        {DataSetting::MineMaxLevel, ui.Text19},
    }};
}

// The four on/off settings are held as the combo boxes' edit text and read back with currentText.
std::array<Field<QComboBox>, 4> switchFields(Ui::frmDataEditor& ui) {
    return {{
        {DataSetting::HpRegen, ui.Combo1},
        {DataSetting::MpRegen, ui.Combo2},
        {DataSetting::Scrolling, ui.Combo3},
        {DataSetting::Scripting, ui.Combo4},
    }};
}

}  // namespace

frmDataEditor::frmDataEditor(ServerStore& store, QWidget* parent)
    : QWidget(parent), store_(store), ui_(std::make_unique<Ui::frmDataEditor>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    ui::closeForGoodOnClose(this);
    connect(ui_->Command1, &QPushButton::clicked, this, &frmDataEditor::save);
    connect(ui_->Command2, &QPushButton::clicked, this, &QWidget::hide);
    for (const auto& field : switchFields(*ui_)) {
        // Only the exact text "ON" switches on: no completion that ignores
        // case, and Return adds nothing to the list.
        field.control->setCompleter(nullptr);
        field.control->setInsertPolicy(QComboBox::NoInsert);
    }
    // A file no server could use is said at once; a save then refuses to touch it.
    if (auto loaded = settings::loadDataConfig(store_)) {
        shown_ = std::move(loaded).value();
    } else {
        ui::showError(this, ui::fromUtf8(loaded.message()));
    }
    display(shown_);
}

frmDataEditor::~frmDataEditor() = default;

void frmDataEditor::display(const settings::DataValues& values) {
    for (const auto& field : textFields(*ui_)) {
        field.control->setText(ui::toQString(values[field.setting]));
        field.control->setCursorPosition(0);  // long addresses show their beginning
    }
    for (const auto& field : switchFields(*ui_)) field.control->setEditText(ui::toQString(values[field.setting]));
}

settings::DataValues frmDataEditor::collect() const {
    settings::DataValues values;
    // Every box is taken as typed; nothing is trimmed or checked here.
    for (const auto& field : textFields(*ui_)) values[field.setting] = ui::toBytes(field.control->text());
    for (const auto& field : switchFields(*ui_)) values[field.setting] = ui::toBytes(field.control->currentText());
    return values;
}

void frmDataEditor::save() {
    const auto edited = collect();
    // checkDataNumbers receives both the previous and the edited values; a refusal is shown as a
    // warning, and nothing is written.
    if (const Status numbers = settings::checkDataNumbers(shown_, edited); !numbers) {
        ui::warn(this, ui::fromUtf8(numbers.message()));
        return;
    }
    // A failed save leaves shown_ unchanged, so the next attempt is compared against the same
    // values.
    if (const Status saved = settings::saveDataConfig(store_, shown_, edited); !saved) {
        ui::showError(this, ui::fromUtf8(saved.message()));
        return;
    }
    // Only a successful save moves shown_ to what was just written.
    shown_ = edited;
}

}  // namespace vorkan
