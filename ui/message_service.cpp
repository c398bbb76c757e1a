/*
 * Routes every message box through a replaceable service. The helper functions fill a
 * MessageRequest, ask adds the default title when none is given, and messageService hands the
 * request to the installed service or to the production one. The production service builds a modal
 * QMessageBox with French button captions. It maps the request's button set to a fixed table of
 * standard buttons and answers, and maps the clicked button back through the same table. The
 * default title lives in a function-local static, so it can be set before the first box.
 */
#include "message_service.h"

#include <QMessageBox>
#include <QPushButton>

#include <span>

namespace vorkan::ui {
namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Warning: return QMessageBox::Warning;
    case MessageIcon::Critical: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// One button of a box: the standard button Qt reports when it is clicked, the answer it yields and
// its French caption.
struct ButtonSpec {
    QMessageBox::StandardButton button;
    Answer answer;
    const char* frenchText;
};

class MessageBoxService final : public MessageService {
public:
    Answer show(QWidget* parent, const MessageRequest& request) override {
        QMessageBox box(boxIcon(request.icon), request.title, request.text, QMessageBox::NoButton, parent);
        // Texts carry names, values and script code the user typed: "<b>"
        // must show as typed, never as markup.
        box.setTextFormat(Qt::PlainText);
        // Ends as the last button's answer, which is also the answer of a box closed without one
        // of its buttons: No for Yes/No, Cancel for OK/Cancel and Ok for a lone OK.
        Answer escapeAnswer = Answer::Ok;
        for (const auto& spec : buttonsOf(request.buttons)) {
            // Named here so the boxes read French even without Qt's translations.
            QPushButton* button = box.addButton(spec.button);
            button->setText(QString::fromUtf8(spec.frenchText));
            // A default answer that has no button in this box, such as Yes in an OK box, leaves
            // the default to the box itself.
            if (spec.answer == request.defaultAnswer) box.setDefaultButton(button);
            escapeAnswer = spec.answer;
        }
        if (!request.details.isEmpty()) showDetailsOnDemand(box, request.details);
        const auto clicked = box.exec();
        for (const auto& spec : buttonsOf(request.buttons)) {
            if (clicked == spec.button) return spec.answer;
        }
        return escapeAnswer;
    }

private:
    // The box's own details button, named in French as the other buttons
    // are; the box names it anew at each click, hence the queued call.
    static void showDetailsOnDemand(QMessageBox& box, const QString& details) {
        // Taken before setDetailedText adds the box's details button, so that button is the only
        // one missing from this list.
        const auto own = box.buttons();
        box.setDetailedText(details);
        for (auto* button : box.findChildren<QPushButton*>()) {
            if (own.contains(button)) continue;
            button->setText(QStringLiteral("Afficher les détails"));
            QObject::connect(
                button, &QAbstractButton::clicked, &box,
                [button, shown = false]() mutable {
                    shown = !shown;
                    button->setText(shown ? QStringLiteral("Masquer les détails")
                                          : QStringLiteral("Afficher les détails"));
                },
                Qt::QueuedConnection);
        }
    }

    static std::span<const ButtonSpec> buttonsOf(MessageButtons buttons) {
        // Static arrays, so the spans returned still point at live data after the call.
        static constexpr ButtonSpec ok[] = {{QMessageBox::Ok, Answer::Ok, "OK"}};
        static constexpr ButtonSpec yesNo[] = {{QMessageBox::Yes, Answer::Yes, "&Oui"},
                                               {QMessageBox::No, Answer::No, "&Non"}};
        static constexpr ButtonSpec okCancel[] = {{QMessageBox::Ok, Answer::Ok, "OK"},
                                                  {QMessageBox::Cancel, Answer::Cancel, "Annuler"}};
        switch (buttons) {
        case MessageButtons::YesNo: return yesNo;
        case MessageButtons::OkCancel: return okCancel;
        case MessageButtons::Ok: break;
        }
        return ok;
    }
};

// A service destroyed while still installed would be used by the next box; setting nullptr makes
// the production boxes answer again.
MessageService* installedService = nullptr;
QString& defaultTitle() {
    static QString title = QStringLiteral("Vorkan Editeur");
    return title;
}

Answer ask(QWidget* parent, MessageRequest request) {
    // The title is filled in here rather than by the service, so a recording test service sees the
    // title the box would show.
    if (request.title.isEmpty()) request.title = defaultTitle();
    return messageService().show(parent, request);
}

}  // namespace

MessageService& messageService() {
    // Built on the first call, even when a test service is installed.
    static MessageBoxService production;
    return installedService ? *installedService : production;
}

void setMessageService(MessageService* service) {
    installedService = service;
}
void setDefaultMessageTitle(const QString& title) {
    defaultTitle() = title;
}
QString defaultMessageTitle() {
    return defaultTitle();
}

void inform(QWidget* parent, const QString& text, const QString& title) {
    ask(parent, {text, title, MessageIcon::Information, MessageButtons::Ok, Answer::Ok, {}});
}

void warn(QWidget* parent, const QString& text, const QString& title, const QString& details) {
    ask(parent, {text, title, MessageIcon::Warning, MessageButtons::Ok, Answer::Ok, details});
}

void showError(QWidget* parent, const QString& text, const QString& title) {
    ask(parent, {text, title, MessageIcon::Critical, MessageButtons::Ok, Answer::Ok, {}});
}

void say(QWidget* parent, const QString& text, const QString& title) {
    ask(parent, {text, title, MessageIcon::None, MessageButtons::Ok, Answer::Ok, {}});
}

bool askYesNo(QWidget* parent, const QString& text, const QString& title, MessageIcon icon, Answer defaultAnswer) {
    // Only Yes gives true; a box closed without a click answers No.
    return ask(parent, {text, title, icon, MessageButtons::YesNo, defaultAnswer, {}}) == Answer::Yes;
}

bool askOkCancel(QWidget* parent, const QString& text, const QString& title, MessageIcon icon, Answer defaultAnswer) {
    // Only Ok gives true; a box closed without a click answers Cancel.
    return ask(parent, {text, title, icon, MessageButtons::OkCancel, defaultAnswer, {}}) == Answer::Ok;
}

}  // namespace vorkan::ui
