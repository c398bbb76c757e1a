#pragma once
// The spell windows' sound buttons: the spell's sound file is looked for
// and played without waiting, and the status line says what is played or
// why nothing is.
#include <cstdint>

namespace vorkan::offline {

class OfflineContext;

void playSpellSound(OfflineContext& context, std::int32_t sound);

}  // namespace vorkan::offline
