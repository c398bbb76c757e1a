#pragma once
// Every message box of both programs goes through here, so tests can record
// the boxes and answer them instead of blocking on a modal dialog.
#include <QString>

class QWidget;

namespace vorkan::ui {

enum class MessageIcon { None, Information, Warning, Critical, Question };
enum class MessageButtons { Ok, YesNo, OkCancel };
enum class Answer { Ok, Cancel, Yes, No };

struct MessageRequest {
    QString text;
    QString title;  // empty: the program's default title
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    Answer defaultAnswer = Answer::Ok;
    // A long list behind a button, in a scrolling area, so the box fits the screen.
    QString details;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual Answer show(QWidget* parent, const MessageRequest& request) = 0;
};

// The service in use; production boxes unless a test installed another.
MessageService& messageService();
// Installs a service (not owned); nullptr restores the production boxes.
void setMessageService(MessageService* service);
// The title of boxes that have none of their own ("Vorkan Editeur").
void setDefaultMessageTitle(const QString& title);
QString defaultMessageTitle();

void inform(QWidget* parent, const QString& text, const QString& title = {});
void warn(QWidget* parent, const QString& text, const QString& title = {}, const QString& details = {});
void showError(QWidget* parent, const QString& text, const QString& title = {});
// A box with an OK button and no icon.
void say(QWidget* parent, const QString& text, const QString& title = {});
bool askYesNo(QWidget* parent, const QString& text, const QString& title = {}, MessageIcon icon = MessageIcon::Question,
              Answer defaultAnswer = Answer::Yes);
bool askOkCancel(QWidget* parent, const QString& text, const QString& title = {},
                 MessageIcon icon = MessageIcon::Question, Answer defaultAnswer = Answer::Ok);

}  // namespace vorkan::ui
