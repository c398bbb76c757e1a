#pragma once
// What every offline window may ask for: the end of the program.
#include <functional>

namespace vorkan::offline {

// Ends the program; tests record the call instead.
using ProgramEnd = std::function<void()>;

}  // namespace vorkan::offline
