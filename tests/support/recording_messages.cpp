/*
 * Installs itself as the message service for its lifetime; show records each request and returns
 * the oldest scripted answer, or Yes for Yes/No boxes and Ok otherwise.
 */
#include "recording_messages.h"

namespace vorkan::test {

RecordingMessages::RecordingMessages() {
    ui::setMessageService(this);
}
RecordingMessages::~RecordingMessages() {
    ui::setMessageService(nullptr);
}

ui::Answer RecordingMessages::show(QWidget*, const ui::MessageRequest& request) {
    shown_.push_back(request);
    if (!answers_.empty()) {
        const auto answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    return request.buttons == ui::MessageButtons::YesNo ? ui::Answer::Yes : ui::Answer::Ok;
}

}  // namespace vorkan::test
