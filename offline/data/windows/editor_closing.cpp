/*
 * Routes an editor's closes: finish closes without asking, and any other close asks first.
 */
#include "offline/data/windows/editor_closing.h"

#include <QCloseEvent>
#include <QWidget>

#include <utility>

#include "offline/data/windows/discard_question.h"
#include "offline/data/windows/offline_context.h"

namespace vorkan::offline {

EditorClosing::EditorClosing(QWidget* editor, OfflineContext& context, QString question)
    : editor_(editor), context_(context), question_(std::move(question)) {}

void EditorClosing::finish() {
    // Set before close(), because closeEvent runs inside close() and must see it to skip the
    // question.
    finishing_ = true;
    editor_->close();
}

void EditorClosing::closeEvent(QCloseEvent* event, bool unsaved) {
    if (!finishing_ && !mayDiscardChanges(editor_, unsaved, question_)) {
        event->ignore();
        return;
    }
    event->accept();
    context_.showMainWindow();
}

}  // namespace vorkan::offline
