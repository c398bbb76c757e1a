#include "windows.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace vorkan::ui {
namespace {

// The second press of a double-click reaches a widget as a double-click
// event, which a button takes for a new press.
class DoubleClickSwallower : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::MouseButtonDblClick; }
};

}  // namespace

void countDoubleClickOnce(QAbstractButton* button) {
    button->installEventFilter(new DoubleClickSwallower(button));
}

void makeFixedWindow(QWidget* window, Qt::WindowFlags kind) {
    window->setWindowFlags(kind | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint);
    window->setFixedSize(window->size());
    centreOnScreen(window);
}

void centreOnScreen(QWidget* window) {
    const QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (screen) window->move(screen->availableGeometry().center() - window->rect().center());
}

}  // namespace vorkan::ui
