#include "windows.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLayout>
#include <QMainWindow>
#include <QScreen>

#include <algorithm>

#include "plain_text.h"

namespace vorkan::ui {
namespace {

// The second press of a double-click reaches a widget as a double-click
// event, which a button takes for a new press.
class DoubleClickSwallower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};

// Centres its window the first time the window is shown, then goes. The
// show event comes before the window system maps the window, once its size
// (menu bar included) is settled.
class FirstShowCentring final : public QObject {
public:
    explicit FirstShowCentring(QWidget* window) : QObject(window) { window->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched == parent()) {
            // Children may still wait to give their size (a status bar
            // measures its line on a posted request): the window takes its
            // final size first.
            auto* window = static_cast<QWidget*>(watched);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            if (window->layout()) window->layout()->activate();
            centreOnScreen(window);
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }
};

}  // namespace

void countDoubleClickOnce(QAbstractButton* button) {
    button->installEventFilter(new DoubleClickSwallower(button));
}

void makeFixedWindow(QWidget* window, Qt::WindowFlags kind) {
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    if (qobject_cast<QMainWindow*>(window)) {
        // Its central widget carries the form's fixed size; the menu bar,
        // as high as the system's font makes it, comes on top.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(window->size());
    }
    centreWhenFirstShown(window);
    showLabelsAsPlainText(window);
}

void centreWhenFirstShown(QWidget* window) {
    new FirstShowCentring(window);
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect available = screen->availableGeometry();
    QRect frame = window->frameGeometry();
    frame.moveCenter(available.center());
    // A window larger than the screen keeps its title bar in reach.
    window->move(std::max(frame.left(), available.left()), std::max(frame.top(), available.top()));
}

void sendToWindowSystem() {
    QGuiApplication::sync();
}

}  // namespace vorkan::ui
