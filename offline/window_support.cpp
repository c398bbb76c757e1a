#include "window_support.h"

#include <QLayout>
#include <QWidget>

#include "store/server_store.h"
#include "ui/message_service.h"
#include "ui/text.h"

namespace vorkan::offline {

void makeFixedWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (window->layout()) {
        // A main window: its central widget carries the form's fixed size.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(window->size());
    }
}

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
