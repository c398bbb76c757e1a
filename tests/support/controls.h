#pragma once
// Window tests find controls by their object name, as the forms name them.
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

namespace vorkan::test {

template <class Control>
Control* control(const QWidget& window, const char* name) {
    auto* found = window.findChild<Control*>(QString::fromUtf8(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

}  // namespace vorkan::test
