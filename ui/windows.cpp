#include "windows.h"

#include <QGuiApplication>
#include <QScreen>

namespace vorkan::ui {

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

void sendToWindowSystem() {
    QGuiApplication::sync();
}

}  // namespace vorkan::ui
