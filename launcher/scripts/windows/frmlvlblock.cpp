/*
 * Hands the level block window the scripts::levelBlockCode generator, then binds the boxes that
 * setupUi made to the shared block logic.
 */
#include "launcher/scripts/windows/frmlvlblock.h"

#include "ui_frmlvlblock.h"

namespace vorkan {

frmlvlblock::frmlvlblock(QWidget* parent)
    : BlockGeneratorWindow(&scripts::levelBlockCode, parent), ui_(std::make_unique<Ui::frmlvlblock>()) {
    ui_->setupUi(this);
    bind(ui_->Text1, ui_->Text2, ui_->Text3, ui_->Command1, ui_->Text4);
}

frmlvlblock::~frmlvlblock() = default;

}  // namespace vorkan
