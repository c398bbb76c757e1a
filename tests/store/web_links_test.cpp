/*
 * Checks how the editor's settings file yields the site and forum addresses. The file name,
 * section and key match in any case, and outer spaces and quotes are trimmed. A missing file,
 * section or key, or an empty value, gives an empty address. Other tests cover when a scheme is
 * added and the message naming where to set an address.
 */
#include <gtest/gtest.h>

#include "store/web_links.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// Each instance writes `file` and expects `site` and `forum` back, while `what` names the case.
struct LinksCase {
    std::string what;
    std::string file;  // VorkanEditeur.ini; empty: no file
    std::string site;
    std::string forum;
};

class WebLinks : public ::testing::TestWithParam<LinksCase> {};

TEST_P(WebLinks, AreReadFromTheSettingsFileBesideThePrograms) {
    test::TempServer server;
    if (!GetParam().file.empty()) server.write("VorkanEditeur.ini", GetParam().file);
    EXPECT_EQ(webLinkAddress(server.store(), WebLink::Site), GetParam().site);
    EXPECT_EQ(webLinkAddress(server.store(), WebLink::Forum), GetParam().forum);
}

// In "spaces and quotes", the lowercase section and key still match, and the value loses its outer
// spaces and quotes.
INSTANTIATE_TEST_SUITE_P(
    Files, WebLinks,
    ::testing::Values(LinksCase{"both set", "[Liens]\r\nSite=https://site.test/\r\nForum=https://forum.test/\r\n",
                                "https://site.test/", "https://forum.test/"},
                      LinksCase{"no file", "", "", ""},
                      LinksCase{"keys empty", "; r\xE9glages\r\n[Liens]\r\nSite=\r\nForum=\r\n", "", ""},
                      LinksCase{"spaces and quotes", "[liens]\r\nsite =  \"www.site.test\"  \r\n", "www.site.test", ""},
                      LinksCase{"other section", "[Autres]\r\nSite=https://site.test/\r\n", "", ""}),
    test::CaseName{});

// The settings file is found although its name on disk differs in letter case.
TEST(WebLinks, FileNameIsFoundInAnyLetterCase) {
    test::TempServer server;
    server.write("vorkaneditEUR.INI", "[Liens]\r\nForum=forum.test\r\n");
    EXPECT_EQ(webLinkAddress(server.store(), WebLink::Forum), "forum.test");
}

TEST(WebAddress, AddsTheSchemeOnlyWhenTheAddressLacksOne) {
    EXPECT_EQ(webAddressToOpen("HTTP://Forum.example/Index"), "HTTP://Forum.example/Index");
    EXPECT_EQ(webAddressToOpen("https://site.example"), "https://site.example");
    EXPECT_EQ(webAddressToOpen("www.site.example"), "http://www.site.example");
}

TEST(WebLinks, MissingAddressMessageNamesWhereToSetIt) {
    EXPECT_EQ(missingWebLinkMessage(WebLink::Site),
              "Adresse du site non renseignée : VorkanEditeur.ini, section [Liens], clé Site.");
    EXPECT_EQ(missingWebLinkMessage(WebLink::Forum),
              "Adresse du forum non renseignée : VorkanEditeur.ini, section [Liens], clé Forum.");
}

}  // namespace
}  // namespace vorkan
