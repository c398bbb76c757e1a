/*
 * Tests the window's sheet files in the order sheetChecksOf lists them. Only the first missing
 * file is reported, and then endProgram runs before false is returned.
 */
#include "window_support.h"

#include "store/server_store.h"
#include "ui/message_service.h"
#include "ui/text.h"

namespace vorkan::offline {

bool passSheetChecks(const ServerStore& store, SheetUser window, const ProgramEnd& endProgram) {
    for (const auto& check : sheetChecksOf(window)) {
        if (store.fileExists(check.file)) continue;
        ui::showError(nullptr, ui::fromUtf8(check.warning), ui::fromUtf8(kSheetWarningTitle));
        endProgram();
        return false;
    }
    return true;
}

}  // namespace vorkan::offline
