#pragma once
// Messages.ini: the game server's texts for twelve events, in section
// [Messages], in the order the messages editor shows them.
#include "ini_form.h"

namespace vorkan::settings {

const IniForm& serverMessagesForm();

}  // namespace vorkan::settings
