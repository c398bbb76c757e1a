#pragma once
// The level-up gains editor: the fifteen gains of Stats.ini in a 3 x 5 grid.
#include <memory>

#include "launcher/settings/windows/ini_form_window.h"

namespace Ui {
class frmhpedit;
}

namespace vorkan {

class frmhpedit : public IniFormWindow {
    Q_OBJECT

public:
    explicit frmhpedit(ServerStore& store, QWidget* parent = nullptr);
    ~frmhpedit() override;

private:
    std::unique_ptr<Ui::frmhpedit> ui_;
};

}  // namespace vorkan
