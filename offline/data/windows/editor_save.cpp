/*
 * Shows an editor's save messages: a refusal as a warning, a failed write as an error with a blank
 * line between notSaved and the reason.
 */
#include "offline/data/windows/editor_save.h"

#include "ui/message_service.h"
#include "ui/text.h"

namespace vorkan::offline {

bool refusalShown(QWidget* editor, const std::string* refusal) {
    if (!refusal) return false;
    ui::warn(editor, ui::fromUtf8(*refusal));
    return true;
}

void showSaveFailure(QWidget* editor, const QString& notSaved, const std::string& reason) {
    ui::showError(editor, notSaved + QStringLiteral("\n\n") + ui::fromUtf8(reason));
}

}  // namespace vorkan::offline
