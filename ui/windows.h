#pragma once
// Each editor window exists at most once per run: its opener keeps a
// QPointer and creates the window on first use. A window closed for good
// (WA_DeleteOnClose) clears the pointer, so the next opening reads its files
// anew; a hidden window keeps its object and what was typed.
#include <QPointer>
#include <QWidget>

class QAbstractButton;

namespace vorkan::ui {

// Creates the window on first use, shows it and brings it to the front.
template <class Window, class Factory>
Window* openSingle(QPointer<Window>& slot, Factory create) {
    if (!slot) slot = create();
    slot->show();
    if (slot->isMinimized()) slot->showNormal();
    slot->raise();
    slot->activateWindow();
    return slot;
}

// Creates the window on first use and makes it visible; a window already
// visible stays where it is in the stacking order.
template <class Window, class Factory>
Window* revealSingle(QPointer<Window>& slot, Factory create) {
    if (!slot) slot = create();
    if (!slot->isVisible()) slot->show();
    return slot;
}

// Gives a window of the suite its usual frame: a close box and no minimise or
// maximise button, fixed at the size its form gives it (a main window at its
// central widget's size, with the menu bar on top), centred on the screen
// when it first appears, its labels showing their texts as plain text
// (showLabelsAsPlainText). Call after setupUi.
void makeFixedWindow(QWidget* window, Qt::WindowFlags kind = Qt::Window);

// Centres the window, frame included, the first time it is shown; later
// showings keep the place the user gave it.
void centreWhenFirstShown(QWidget* window);
void centreOnScreen(QWidget* window);

// A double-click on the button is one click: what the button creates is
// created once.
void countDoubleClickOnce(QAbstractButton* button);

// Sends the requests waiting for the window system now. Changes that paint
// nothing (a window's opacity, its shape) otherwise wait in the output buffer
// of the X connection until some other event flushes it.
void sendToWindowSystem();

// Marks a window as one that its close box destroys for good.
inline void closeForGoodOnClose(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
}

}  // namespace vorkan::ui
