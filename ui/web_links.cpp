/*
 * Prepares the address with webAddressToOpen, decodes it from Windows-1252, and hands it to the
 * system's URL handler.
 */
#include "web_links.h"

#include <QDesktopServices>
#include <QUrl>

#include "store/web_links.h"
#include "ui/text.h"

namespace vorkan::ui {

bool openWebAddress(std::string_view address) {
    return QDesktopServices::openUrl(QUrl(toQString(webAddressToOpen(address))));
}

}  // namespace vorkan::ui
