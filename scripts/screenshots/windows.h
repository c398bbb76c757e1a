#pragma once
// Every window of both programs, one entry each: the screenshot tool
// photographs them and the window tests check their frames and layouts.
#include <QString>

#include <functional>
#include <vector>

class QWidget;

namespace vorkan {
class ServerStore;
}

namespace vorkan::screenshots {

struct ScreenshotWindow {
    QString file;  // PNG name, without folder
    // Creates the window on the demo server folder; the caller shows it.
    std::function<QWidget*(ServerStore&)> create;
};

const std::vector<ScreenshotWindow>& screenshotWindows();

}  // namespace vorkan::screenshots
