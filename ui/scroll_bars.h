#pragma once
// Scroll bars that step by one for a click on an arrow and on the track, and
// report a new value on an arrow, the track or the thumb's release only.
class QScrollBar;

namespace vorkan::ui {

void setUpStepScrollBar(QScrollBar* bar, int minimum, int maximum);

}  // namespace vorkan::ui
