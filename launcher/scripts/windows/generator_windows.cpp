/*
 * Opens each of the three generators through ui::openSingle, using the QPointer slot the owner
 * keeps, so the slot decides whether a window is made or reused. Whatever still exists is deleted
 * when the owner ends.
 */
#include "launcher/scripts/windows/generator_windows.h"

#include "launcher/scripts/windows/Quete.h"
#include "launcher/scripts/windows/frmlvlblock.h"
#include "launcher/scripts/windows/gldblock.h"
#include "ui/windows.h"

namespace vorkan {
namespace {

// Generators are closed for good by their close box, like the library.
template <class Window>
Window* openGenerator(QPointer<Window>& slot) {
    return ui::openSingle(slot, [] {
        auto* window = new Window();
        ui::closeForGoodOnClose(window);
        return window;
    });
}

}  // namespace

// A QPointer reads null once its window is destroyed, and deleting null does nothing, so a
// generator already closed for good is not deleted twice.
GeneratorWindows::~GeneratorWindows() {
    delete questGenerator_.data();
    delete guildBlock_.data();
    delete levelBlock_.data();
}

Quete* GeneratorWindows::openQuestGenerator() {
    return openGenerator(questGenerator_);
}

gldblock* GeneratorWindows::openGuildBlock() {
    return openGenerator(guildBlock_);
}

frmlvlblock* GeneratorWindows::openLevelBlock() {
    return openGenerator(levelBlock_);
}

}  // namespace vorkan
