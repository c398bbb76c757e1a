#include <gtest/gtest.h>

#include <QUrl>

#include "support/recording_browser.h"
#include "ui/web_links.h"

namespace vorkan {
namespace {

// The address comes from an INI file, in Windows-1252 bytes.
TEST(OpenWebAddress, GivesTheBrowserTheAddressWithItsSchemeAndCharacters) {
    test::RecordingBrowser browser;
    EXPECT_TRUE(ui::openWebAddress("www.site.test/caf\xE9"));
    EXPECT_TRUE(ui::openWebAddress("https://forum.test/index"));
    EXPECT_EQ(browser.opened(), (QList<QUrl>{QUrl(QString::fromUtf8("http://www.site.test/café")),
                                             QUrl(QStringLiteral("https://forum.test/index"))}));
}

}  // namespace
}  // namespace vorkan
