/*
 * The stat gains editor is an IniFormWindow on the Stats.ini form; its fifteen fields fill boxes
 * Text1 to Text15, section by section.
 */
#include "frmhpedit.h"

#include "launcher/settings/stat_gains.h"

#include "ui_frmhpedit.h"

namespace vorkan {

frmhpedit::frmhpedit(ServerStore& store, QWidget* parent)
    : IniFormWindow(store, settings::statGainsForm(), parent), ui_(std::make_unique<Ui::frmhpedit>()) {
    ui_->setupUi(this);
    bind(ui_->Command1, ui_->Command2);
}

frmhpedit::~frmhpedit() = default;

}  // namespace vorkan
