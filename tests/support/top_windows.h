#pragma once
// Window tests find the windows a click opened among the application's
// top-level widgets, by class or by object name, and delete the windows
// closed for good (WA_DeleteOnClose) before they look again.
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QWidget>

#include <vector>

namespace vorkan::test {

enum class Shown { Any, Visible };

// The top-level windows of class `Window`, in the application's order.
template <class Window = QWidget>
std::vector<Window*> topLevelWindows(Shown shown = Shown::Any) {
    std::vector<Window*> found;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* window = qobject_cast<Window*>(widget);
        if (window && (shown == Shown::Any || window->isVisible())) found.push_back(window);
    }
    return found;
}

// Those among them whose object name is `name`.
template <class Window = QWidget>
std::vector<Window*> topLevelWindows(const char* name, Shown shown = Shown::Any) {
    std::vector<Window*> found;
    for (Window* window : topLevelWindows<Window>(shown)) {
        if (window->objectName() == QLatin1String(name)) found.push_back(window);
    }
    return found;
}

// The first of them, or nullptr.
template <class Window = QWidget>
Window* topLevelWindow(const char* name, Shown shown = Shown::Any) {
    const auto found = topLevelWindows<Window>(name, shown);
    return found.empty() ? nullptr : found.front();
}

// Windows closed for good are deleted by a posted event, which no event
// loop delivers during a test.
inline void deleteClosedWindows() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The window's close box, then the deferred deletion it asks for.
inline void closeWithCloseBox(QWidget* window) {
    window->close();
    deleteClosedWindows();
}

}  // namespace vorkan::test
