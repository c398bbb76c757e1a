#pragma once
// What the offline editor's windows share: their fixed frame and the end
// of the program.
#include <functional>

class QWidget;

namespace vorkan::offline {

// Ends the program; tests record the call instead.
using ProgramEnd = std::function<void()>;

// A fixed border with a close box and no minimize or maximize button; the
// window keeps the size its form gives (menus included).
void makeFixedWindow(QWidget* window);

}  // namespace vorkan::offline
