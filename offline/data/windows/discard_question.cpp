/*
 * Asks the question only when there are changes; with none the close is allowed without a box.
 */
#include "offline/data/windows/discard_question.h"

#include "ui/message_service.h"

namespace vorkan::offline {

bool mayDiscardChanges(QWidget* editor, bool changed, const QString& question) {
    return !changed || ui::askYesNo(editor, question, {}, ui::MessageIcon::Question, ui::Answer::No);
}

}  // namespace vorkan::offline
