#include "account_window_style.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

namespace vorkan::accounts {

void makeFixedToolWindow(QWidget* window) {
    window->setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(window->size());
    if (const auto* screen = QGuiApplication::primaryScreen()) {
        window->move(screen->availableGeometry().center() - window->rect().center());
    }
}

void makeSecretField(QLineEdit* field, QAbstractButton* toggle) {
    field->setEchoMode(QLineEdit::Password);
    toggle->setCheckable(true);
    QObject::connect(toggle, &QAbstractButton::toggled, field, [field](bool shown) {
        field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void concealAgain(QAbstractButton* toggle) {
    toggle->setChecked(false);
}

}  // namespace vorkan::accounts
