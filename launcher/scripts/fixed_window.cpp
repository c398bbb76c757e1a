/*
 * Locks a window at its current size and leaves only the title, the system menu and the close box
 * in its frame.
 */
#include "launcher/scripts/fixed_window.h"

#include <QWidget>

namespace vorkan::scripts {

void fixWindowFrame(QWidget* window) {
    window->setFixedSize(window->size());
    window->setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowCloseButtonHint);
}

}  // namespace vorkan::scripts
