#include "windows.h"

#include "launcher/Form1.h"
#include "launcher/accounts/Compte.h"
#include "launcher/accounts/EditAccounte.h"
#include "launcher/backup/save.h"
#include "launcher/scripts/Quete.h"
#include "launcher/scripts/frmMenuCustom.h"
#include "launcher/scripts/frmlvlblock.h"
#include "launcher/scripts/frmscript.h"
#include "launcher/scripts/gldblock.h"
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
        {"EditAccounte", [](ServerStore& store) -> QWidget* { return new EditAccounte(store); }},
        {"Compte", [](ServerStore& store) -> QWidget* { return new Compte(store); }},
        {"save", [](ServerStore& store) -> QWidget* { return new save(store); }},
        {"frmscript", [](ServerStore& store) -> QWidget* { return new frmscript(store); }},
        {"Quete", [](ServerStore&) -> QWidget* { return new Quete(); }},
        {"gldblock", [](ServerStore&) -> QWidget* { return new gldblock(); }},
        {"frmlvlblock", [](ServerStore&) -> QWidget* { return new frmlvlblock(); }},
        {"frmMenuCustom", [](ServerStore&) -> QWidget* { return new frmMenuCustom(); }},
        {"frmEditClass", [](ServerStore& store) -> QWidget* { return new frmEditClass(store); }},
        {"editeurdearrow", [](ServerStore& store) -> QWidget* { return new editeurdearrow(store); }},
        {"Messages", [](ServerStore& store) -> QWidget* { return new Messages(store); }},
        {"frmhpedit", [](ServerStore& store) -> QWidget* { return new frmhpedit(store); }},
    };
    return windows;
}

}  // namespace vorkan::screenshots
