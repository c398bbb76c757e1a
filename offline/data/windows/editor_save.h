#pragma once
// "Modifier" in every record editor: a refused box stops the save with a
// warning that names the field; then the record is written with the check
// for a file changed on disk, and a failed write says which file and why
// while the editor stays open.
#include <QString>

#include <cstdint>
#include <string>

#include "offline/data/record_saving.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/overwrite_question.h"

class QWidget;

namespace vorkan::offline {

// Shows `refusal` (UTF-8) in a warning box; false when there is none.
bool refusalShown(QWidget* editor, const std::string* refusal);

// "`notSaved`" and the reason, in an error box.
void showSaveFailure(QWidget* editor, const QString& notSaved, const std::string& reason);

// Writes `record` as record `number` of its kind. True when it was written;
// false when the user kept a file changed on disk, or the write failed (said
// in a box with `notSaved`).
template <class Record>
bool saveFromEditor(QWidget* editor, OfflineContext& context, std::int32_t number, const Record& record,
                    const QString& notSaved) {
    const auto saved = commitRecord(context.store(), context.data(), number, record, askBeforeOverwrite(editor));
    if (!saved) {
        showSaveFailure(editor, notSaved, saved.message());
        return false;
    }
    return saved.value() == Commit::Written;
}

}  // namespace vorkan::offline
