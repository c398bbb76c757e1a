#pragma once
// Records every message box instead of showing it, and answers from a
// script (Yes or OK when the script runs out). Installed for its lifetime.
#include <deque>
#include <vector>

#include "ui/message_service.h"

namespace vorkan::test {

class RecordingMessages final : public ui::MessageService {
public:
    RecordingMessages();
    ~RecordingMessages() override;

    void answerNext(ui::Answer answer) { answers_.push_back(answer); }
    const std::vector<ui::MessageRequest>& shown() const { return shown_; }
    void clear() { shown_.clear(); }

    ui::Answer show(QWidget* parent, const ui::MessageRequest& request) override;

private:
    std::vector<ui::MessageRequest> shown_;
    std::deque<ui::Answer> answers_;
};

}  // namespace vorkan::test
