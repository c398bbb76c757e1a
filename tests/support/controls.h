#pragma once
// Window tests find controls by their object name, as the forms name them.
#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <QWidget>

namespace vorkan::test {

template <class Control>
Control* control(const QWidget& window, const QString& name) {
    auto* found = window.findChild<Control*>(name);
    EXPECT_NE(found, nullptr) << name.toStdString();
    return found;
}

template <class Control>
Control* control(const QWidget& window, const char* name) {
    return control<Control>(window, QString::fromUtf8(name));
}

template <class Control, class Name>
Control* control(const QWidget* window, const Name& name) {
    return control<Control>(*window, name);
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
