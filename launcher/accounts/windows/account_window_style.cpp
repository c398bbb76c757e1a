#include "account_window_style.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QWidget>

#include "ui/windows.h"

namespace vorkan::accounts {

void makeFixedToolWindow(QWidget* window) {
    ui::makeFixedWindow(window, Qt::Tool);
    // Qt leaves tool windows out of the launcher's "last window closed" count;
    // these are editors like the others, so closing the main menu must not end
    // the launcher (and discard them) while one is open.
    window->setAttribute(Qt::WA_QuitOnClose);
}

void makeSecretField(QLineEdit* field, QAbstractButton* toggle) {
    field->setEchoMode(QLineEdit::Password);
    toggle->setCheckable(true);
    QObject::connect(toggle, &QAbstractButton::toggled, field,
                     [field](bool shown) { field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password); });
}

void concealAgain(QAbstractButton* toggle) {
    toggle->setChecked(false);
}

}  // namespace vorkan::accounts
