#include "windows.h"

#include "launcher/Form1.h"
#include "launcher/settings/Messages.h"
#include "launcher/settings/editeurdearrow.h"
#include "launcher/settings/frmDataEditor.h"
#include "launcher/settings/frmEditClass.h"
#include "launcher/settings/frmhpedit.h"

namespace vorkan::screenshots {

const std::vector<ScreenshotWindow>& screenshotWindows() {
    static const std::vector<ScreenshotWindow> windows = {
        {"Form1", [](ServerStore& store) -> QWidget* { return new Form1(store); }},
        {"frmDataEditor", [](ServerStore& store) -> QWidget* { return new frmDataEditor(store); }},
        {"frmEditClass", [](ServerStore& store) -> QWidget* { return new frmEditClass(store); }},
        {"editeurdearrow", [](ServerStore& store) -> QWidget* { return new editeurdearrow(store); }},
        {"Messages", [](ServerStore& store) -> QWidget* { return new Messages(store); }},
        {"frmhpedit", [](ServerStore& store) -> QWidget* { return new frmhpedit(store); }},
    };
    return windows;
}

}  // namespace vorkan::screenshots
