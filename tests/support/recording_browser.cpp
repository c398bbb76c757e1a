/*
 * Registers this object as the handler of http and https addresses for its lifetime, so each
 * address the desktop services open is appended to opened_.
 */
#include "recording_browser.h"

#include <QDesktopServices>

namespace vorkan::test {

RecordingBrowser::RecordingBrowser() {
    for (const char* scheme : {"http", "https"}) QDesktopServices::setUrlHandler(QLatin1String(scheme), this, "open");
}

// Both handlers are unset so later opens no longer reach this object.
RecordingBrowser::~RecordingBrowser() {
    for (const char* scheme : {"http", "https"}) QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
}

void RecordingBrowser::open(const QUrl& url) {
    opened_.append(url);
}

}  // namespace vorkan::test
