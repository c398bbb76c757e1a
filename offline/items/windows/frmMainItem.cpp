#include "offline/items/windows/frmMainItem.h"

#include <QLabel>

#include "offline/data/windows/field_controls.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/sheet_drawing.h"
#include "offline/items/projectile_names.h"
#include "server/classes.h"

#include "ui_frmMainItem.h"

namespace vorkan::offline {
namespace {

QColor colourOf(ValueColour colour) {
    return colour == ValueColour::Red ? QColor(255, 0, 0) : QColor(0, 128, 0);
}

// Red or green while enabled; a disabled label stays greyed.
void showValue(QLabel* label, const ShownValue& value) {
    setFittedText(label, shownText(value.text));
    QPalette palette = label->parentWidget()->palette();
    if (value.colour != ValueColour::Plain) {
        for (const auto group : {QPalette::Active, QPalette::Inactive}) {
            palette.setColor(group, QPalette::WindowText, colourOf(value.colour));
        }
    }
    label->setPalette(palette);
}

}  // namespace

frmMainItem::frmMainItem(OfflineContext& context, QWidget* parent)
    : RecordBrowser(context, RecordKind::Items, parent), ui_(std::make_unique<Ui::frmMainItem>()) {
    ui_->setupUi(this);
    attachList(ui_->lstItem, ui_->txtFiltre, ui_->mnuRecharger, ui_->mnuRetour, ui_->mnuQuitter);
    groups_ = {ui_->frameReq,    ui_->frameAjout, ui_->frameAutre,  ui_->frameScript,
               ui_->framePotion, ui_->frameSort,  ui_->frameCostume};
    for (auto* group : groups_) {
        group->hide();
        for (auto* label : group->findChildren<QLabel*>()) values_.emplace(label->objectName().toStdString(), label);
    }
    ui_->Label13->setEnabled(false);
    ui_->lblAddExp->setEnabled(false);
    connect(ui_->cmdLookSort, &QPushButton::clicked, this, &frmMainItem::lookAtSpell);
}

frmMainItem::~frmMainItem() = default;

void frmMainItem::showRecord(std::int32_t number) {
    shown_ = number;
    if (number == 0) {
        showNothing();
        return;
    }
    const auto& item = recordOrBlank(recordsOf<records::ItemRecord>(context().data()), number);
    const auto& store = context().store();
    const ItemNames names{[&store](std::int32_t n) { return server::className(store, n, kOfflineValueLimit); },
                          [&store](std::int32_t n) { return projectileName(store, n); }};
    const auto details = itemDetails(item, names);

    ui_->lblNomItem->setText(shownText(details.name));
    ui_->lblTypeItem->setText(shownText(details.type));
    ui_->lblDesc->setText(shownText(details.description));
    ui_->lblRarete->setText(shownText(details.rarity));
    for (std::size_t g = 0; g < kItemGroupCount; ++g) groups_[g]->setVisible(details.visible[g]);
    for (const auto& [control, value] : details.values) {
        if (const auto found = values_.find(control); found != values_.end()) showValue(found->second, value);
    }
    drawItemIcon(ui_->picSelect, context().sheet(SheetFile::Items), item.Pic);
}

void frmMainItem::showNothing() {
    for (auto* label : {ui_->lblNomItem, ui_->lblTypeItem, ui_->lblDesc, ui_->lblRarete, ui_->picSelect}) {
        label->clear();
    }
    for (auto* group : groups_) group->hide();
}

void frmMainItem::lookAtSpell() {
    const auto& item = recordOrBlank(recordsOf<records::ItemRecord>(context().data()), shown_);
    hide();
    context().showSpellBrowser(item.Data1);
}

}  // namespace vorkan::offline
