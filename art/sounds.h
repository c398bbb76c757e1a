#pragma once
// Spell sounds made here, so that the demo server needs no recordings from
// elsewhere.
#include <string>

namespace vorkan::art {

// A short tone as a WAV file (16-bit mono PCM), fading out at its end.
std::string toneWav(double frequencyHz, int milliseconds);

}  // namespace vorkan::art
