#pragma once
// The look every window of the suite shares: the system's style, with frame
// titles standing on the frame's top border (the windows' layouts are drawn
// for that), so a frame's controls have room below its title.
class QApplication;

namespace vorkan::ui {

// Call once, after the application exists and before any window.
void useSuiteStyle(QApplication& application);

}  // namespace vorkan::ui
