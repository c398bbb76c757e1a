#pragma once
// What the offline editor's windows share: their fixed frame and the sheet
// checks of their load steps.
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "list_lines.h"
#include "sheet_checks.h"
#include "ui/text.h"

class QWidget;

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// Ends the program; tests record the call instead.
using ProgramEnd = std::function<void()>;

// A fixed border with a close box and no minimize or maximize button; the
// window keeps the size its form gives (menus included).
void makeFixedWindow(QWidget* window);

// Tests the window's sheets; the first one missing is reported with its
// warning and the program ends. Returns whether all are present.
bool passSheetChecks(const ServerStore& store, SheetUser window, const ProgramEnd& endProgram);

// The rows of a record list for records 1 to `count`. A list row ends at its
// first NUL byte, so a name never read from a file shows as nothing.
template <class Record>
QStringList recordRows(const std::vector<Record>& records, std::int32_t count) {
    QStringList rows;
    for (const auto& line : listLines(records, count)) rows.append(ui::toQString(line.substr(0, line.find('\0'))));
    return rows;
}

}  // namespace vorkan::offline
