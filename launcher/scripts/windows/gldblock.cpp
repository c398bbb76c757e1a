/*
 * Hands the guild block window the scripts::guildBlockCode generator, then binds the boxes that
 * setupUi made to the shared block logic.
 */
#include "launcher/scripts/windows/gldblock.h"

#include "ui_gldblock.h"

namespace vorkan {

gldblock::gldblock(QWidget* parent)
    : BlockGeneratorWindow(&scripts::guildBlockCode, parent), ui_(std::make_unique<Ui::gldblock>()) {
    ui_->setupUi(this);
    bind(ui_->Text1, ui_->Text2, ui_->Text3, ui_->Command1, ui_->Text4);
}

gldblock::~gldblock() = default;

}  // namespace vorkan
