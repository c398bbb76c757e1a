/*
 * Opens the Messages.ini form in an IniFormWindow built from the generated Messages layout.
 */
#include "Messages.h"

#include "launcher/settings/server_messages.h"

#include "ui_Messages.h"

namespace vorkan {

Messages::Messages(ServerStore& store, QWidget* parent)
    : IniFormWindow(store, settings::serverMessagesForm(), parent), ui_(std::make_unique<Ui::Messages>()) {
    ui_->setupUi(this);
    // bind looks up the Text boxes among the children that setupUi has just made, so it must come
    // after setupUi.
    bind(ui_->Command1, ui_->Command2);
}

Messages::~Messages() = default;

}  // namespace vorkan
