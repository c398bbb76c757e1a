#pragma once
// Stats.ini: what a character gains in HP, MP and SP per level and per point
// of each statistic; sections HP, MP, SP, five keys each, in that order.
#include "ini_form.h"

namespace vorkan::settings {

const IniForm& statGainsForm();

}  // namespace vorkan::settings
