#include "window_support.h"

#include <QLayout>
#include <QWidget>

namespace vorkan::offline {

void makeFixedWindow(QWidget* window) {
    window->setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                           Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    if (window->layout()) {
        // A main window: its central widget carries the form's fixed size.
        window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    } else {
        window->setFixedSize(window->size());
    }
}

}  // namespace vorkan::offline
