/*
 * Checks that the demo server written into a temporary folder holds what the editors read:
 * Data.ini values, three account files, an empty links section, a class file, the sprite sheets
 * and the script markers.
 */
#include <gtest/gtest.h>

#include "demo_server.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

TEST(DemoServer, LaysOutWhatTheEditorsRead) {
    test::TempServer server;
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    auto& store = server.store();
    EXPECT_EQ(store.readIni("\\Data.ini", "AJOUT", "TaillePersos"), "0");
    EXPECT_EQ(store.readIni("\\Data.ini", "MAX", "MAX_ITEMS"), "24");
    EXPECT_EQ(store.findFiles("accounts\\*.ini").size(), 3u);
    // The web addresses are the administrator's to fill in.
    EXPECT_NE(server.read("VorkanEditeur.ini").find("[Liens]\r\nSite=\r\nForum=\r\n"), std::string::npos);
    EXPECT_EQ(store.readIni("\\Classes\\class1.ini", "CLASS", "Name"), "Mage");
    for (const char* sheet :
         {"\\GFX\\Items.bmp", "GFX\\sprites.bmp", "GFX\\BigSprites.bmp", "GFX/Spells.bmp", "GFX\\Arrows.bmp"}) {
        EXPECT_TRUE(store.fileExists(sheet)) << sheet;
    }
    for (const char* marker : {"'##########BALISE LCASE########", "'##########BALISE TEXTSAY########"}) {
        EXPECT_NE(server.read("Scripts/Commandes.txt").find(marker), std::string::npos) << marker;
    }
    EXPECT_NE(server.read("Scripts/CreationDuPersonnage.txt").find("'##########BALISE CREATION########"),
              std::string::npos);
}

}  // namespace
}  // namespace vorkan
