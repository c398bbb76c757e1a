#pragma once
// What the offline editor's windows share: the sheet checks of their load
// steps and their record lists.
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "list_lines.h"
#include "sheet_checks.h"
#include "ui/text.h"

namespace vorkan {
class ServerStore;
}

namespace vorkan::offline {

// Ends the program; tests record the call instead.
using ProgramEnd = std::function<void()>;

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
