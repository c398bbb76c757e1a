#pragma once
// Window tests find controls by their object name, as the forms name them.
#include <QString>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorkan::test {

template <class Control>
Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

// Types `text` into the focused-or-given widget key by key, as a keyboard
// would, accented and non-Latin characters included (QTest::keyClicks only
// knows ASCII).
inline void typeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Press, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

}  // namespace vorkan::test
