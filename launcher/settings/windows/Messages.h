#pragma once
// The server messages editor: the twelve texts of Messages.ini.
#include <memory>

#include "launcher/settings/windows/ini_form_window.h"

namespace Ui {
class Messages;
}

namespace vorkan {

class Messages : public IniFormWindow {
    Q_OBJECT

public:
    explicit Messages(ServerStore& store, QWidget* parent = nullptr);
    ~Messages() override;

private:
    std::unique_ptr<Ui::Messages> ui_;
};

}  // namespace vorkan
