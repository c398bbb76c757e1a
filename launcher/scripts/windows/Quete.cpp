/*
 * Quest generator window. A click on Command1 reads every form box into QuestInputs, and the
 * generated two-branch quest code is shown in the code box. Each box is read at click time.
 */
#include "launcher/scripts/windows/Quete.h"

#include "launcher/scripts/generators.h"
#include "launcher/scripts/windows/script_view.h"
#include "ui/text.h"
#include "ui/windows.h"

#include "ui_Quete.h"

namespace vorkan {

Quete::Quete(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::Quete>()) {
    ui_->setupUi(this);
    ui::makeFixedWindow(this);
    connect(ui_->Command1, &QPushButton::clicked, this, &Quete::createQuest);
}

Quete::~Quete() = default;

void Quete::createQuest() {
    // Each box goes through ui::toBytes before it reaches the generator, which takes its inputs as
    // typed.
    const auto text = [](const QLineEdit* box) { return ui::toBytes(box->text()); };
    scripts::QuestInputs in;
    // Every field is assigned, so an empty box gives an empty input rather than the struct's
    // default, e.g. an empty hd leaves the hour blank.
    in.name = text(ui_->Text1);
    in.number = text(ui_->Text2);
    in.giveWords = text(ui_->Text3);
    in.doneWords = text(ui_->Text4);
    in.rewardItem = text(ui_->Text5);
    in.startHours = text(ui_->hd);
    in.startMinutes = text(ui_->md);
    in.startSeconds = text(ui_->sd);
    in.endHours = text(ui_->hf);
    in.endMinutes = text(ui_->mf);
    in.endSeconds = text(ui_->sf);
    in.secondWords = text(ui_->Text6);
    in.secondItem = text(ui_->Text8);
    in.secondItemName = text(ui_->Text9);
    // Each click replaces the shown code with a fresh build from the current boxes.
    scripts::showScript(ui_->code, scripts::questCode(in));
}

}  // namespace vorkan
