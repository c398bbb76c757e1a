/*
 * Passes the address through webAddressToOpen, wraps it in a QUrl and hands it to the desktop's
 * browser.
 */
#include "web_links.h"

#include <QDesktopServices>
#include <QUrl>

#include "web_address.h"

namespace vorkan::offline {

void openWebAddress(std::string_view address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(webAddressToOpen(address))));
}

}  // namespace vorkan::offline
