#pragma once

namespace vorkan::launcher {

// The launcher is a window program on Windows and has no console of its
// own: its command-line text goes to the console it was started from, in
// UTF-8, unless it was redirected to a file. Nothing to do elsewhere.
void useParentConsole();

}  // namespace vorkan::launcher
