#include "account_window_style.h"

#include <QAbstractButton>
#include <QFontMetrics>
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

void shrinkFontToFit(QWidget* widget, const QString& text, int width) {
    constexpr int kSmallestPointSize = 6;
    QFont font = widget->font();
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSize() > kSmallestPointSize) {
        font.setPointSize(font.pointSize() - 1);
    }
    widget->setFont(font);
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
