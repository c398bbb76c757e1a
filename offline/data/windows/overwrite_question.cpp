/*
 * Returns a callable that shows each question in a Yes/No warning box over `parent`, Non
 * preselected, and returns that box's answer.
 */
#include "offline/data/windows/overwrite_question.h"

#include "ui/message_service.h"
#include "ui/text.h"

namespace vorkan::offline {

OverwriteQuestion askBeforeOverwrite(QWidget* parent) {
    return [parent](const std::string& question) {
        return ui::askYesNo(parent, ui::fromUtf8(question), {}, ui::MessageIcon::Warning, ui::Answer::No);
    };
}

}  // namespace vorkan::offline
