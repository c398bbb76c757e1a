/*
 * Configures a scroll bar for one-step moves, starting at its minimum and reporting only settled
 * values.
 */
#include "scroll_bars.h"

#include <QScrollBar>

namespace vorkan::ui {

void setUpStepScrollBar(QScrollBar* bar, int minimum, int maximum) {
    bar->setRange(minimum, maximum);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    bar->setTracking(false);
    bar->setValue(minimum);
}

}  // namespace vorkan::ui
