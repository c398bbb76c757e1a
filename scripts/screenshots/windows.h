#pragma once
// The windows that the screenshot tool photographs, one entry each.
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
    // Creates the window on the demo server folder; the tool shows it.
    std::function<QWidget*(ServerStore&)> create;
};

const std::vector<ScreenshotWindow>& screenshotWindows();

}  // namespace vorkan::screenshots
