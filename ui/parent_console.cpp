#include "ui/parent_console.h"

#ifdef _WIN32
#include <cstdio>
#include <cstdlib>
#include <windows.h>
#endif

namespace vorkan::ui {

#ifdef _WIN32
namespace {

UINT consoleCodePage = 0;

// The console goes back to its code page for the commands that follow.
void restoreCodePage() {
    ::SetConsoleOutputCP(consoleCodePage);
}

}  // namespace

void useParentConsole() {
    if (!::AttachConsole(ATTACH_PARENT_PROCESS)) return;  // none, as under the task scheduler
    consoleCodePage = ::GetConsoleOutputCP();
    if (::SetConsoleOutputCP(CP_UTF8)) std::atexit(restoreCodePage);
    // A stream redirected to a file already has it; the others have nothing.
    if (_fileno(stdout) < 0) std::freopen("CONOUT$", "w", stdout);
    if (_fileno(stderr) < 0) std::freopen("CONOUT$", "w", stderr);
}
#else
void useParentConsole() {}
#endif

}  // namespace vorkan::ui
