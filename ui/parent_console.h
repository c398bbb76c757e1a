#pragma once

namespace vorkan::ui {

// Both programs are window programs on Windows and have no console of their
// own: their command-line text goes to the console they were started from, in
// UTF-8, unless it was redirected to a file. Nothing to do elsewhere.
void useParentConsole();

}  // namespace vorkan::ui
