/*
 * Helpers that give the account windows a fixed tool-window frame and fit a widget's text to a
 * width. They also pair a masked line edit with a checkable button that reveals it.
 */
#include "account_window_style.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLineEdit>
#include <QWidget>

#include "ui/windows.h"

namespace vorkan::accounts {

void makeFixedToolWindow(QWidget* window) {
    ui::makeFixedWindow(window, Qt::Tool);
}

void shrinkFontToFit(QWidget* widget, const QString& text, int width) {
    constexpr int kSmallestPointSize = 6;
    QFont font = widget->font();
    // Steps down one point at a time until the text fits or the size reaches 6, so a very long
    // text may still overflow. A font sized in pixels reports a point size of -1 and is left as it
    // is.
    while (QFontMetrics(font).horizontalAdvance(text) > width && font.pointSize() > kSmallestPointSize) {
        font.setPointSize(font.pointSize() - 1);
    }
    widget->setFont(font);
}

void makeSecretField(QLineEdit* field, QAbstractButton* toggle) {
    field->setEchoMode(QLineEdit::Password);
    toggle->setCheckable(true);
    // The field's echo follows the button: checked shows the text, unchecked masks it. Several
    // fields may share one button.
    QObject::connect(toggle, &QAbstractButton::toggled, field, [field](bool shown) {
        field->setEchoMode(shown ? QLineEdit::Normal : QLineEdit::Password);
    });
}

void concealAgain(QAbstractButton* toggle) {
    // Only a button that was checked emits toggled here, which masks every field tied to it.
    toggle->setChecked(false);
}

}  // namespace vorkan::accounts
