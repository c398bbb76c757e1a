#pragma once
// A small server for the offline browsers' window tests: the four sheets,
// the counts, one class and one projectile, then the main window started on
// it with a recorded end of the program. Tests write their records first
// and call start().
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>

#include <string>

#include "bitmap.h"
#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/record_browser.h"
#include "offline/records/record_file.h"
#include "offline/records/record_layout.h"
#include "offline/windows/frmMain.h"
#include "sheets.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan::offline::test {

class OfflineBrowserTest : public ::testing::Test {
protected:
    OfflineBrowserTest() {
        server.write("Data.ini",
                     "[MAX]\r\nMAX_LEVEL=50\r\nMAX_ITEMS=12\r\nMAX_NPCS=1\r\nMAX_SPELLS=3\r\nMAX_SHOPS=2\r\n"
                     "[AJOUT]\r\nTaillePersos=0\r\n");
        server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=1\r\n");
        server.write("Classes/Class1.ini", "[CLASS]\r\nName=Mage\r\n");
        server.write("Arrows.ini",
                     "[Arrow2]\r\nArrowName=Fl\xE8"
                     "che de feu\r\n");
        server.write("GFX/Sprites.bmp", art::drawCharacterSheet(2, 32).bmpBytes());
        server.write("GFX/BigSprites.bmp", art::drawBigSpriteSheet(1).bmpBytes());
        server.write("GFX/Items.bmp", art::drawItemSheet(2).bmpBytes());
        server.write("GFX/Spells.bmp", art::drawSpellSheet(1).bmpBytes());
        for (const char* folder : {"Items", "npcs", "spells", "shops"}) server.makeFolder(folder);
        QObject::connect(&context, &OfflineContext::statusShown, [this](const QString& text) { status = text; });
    }

    template <class Record>
    void save(std::int32_t number, const Record& record) {
        ASSERT_TRUE(records::saveRecord(server.store(), number, record));
    }

    // Starts the program and opens the browser with its button.
    template <class Browser = RecordBrowser>
    Browser* start(const char* button, const char* browser) {
        EXPECT_TRUE(window.startUp());
        vorkan::test::control<QPushButton>(window, button)->click();
        return vorkan::test::topLevelWindow<Browser>(browser);
    }

    // Opens record `number` in an editor as the user does: the main window's
    // button, the record's row of the chooser, "Editer".
    QWidget* editThroughChooser(const char* button, int number, const char* editor) {
        window.show();
        vorkan::test::control<QPushButton>(window, button)->click();
        auto* chooser = vorkan::test::topLevelWindow("frmIndex", vorkan::test::Shown::Visible);
        if (!chooser) return nullptr;
        vorkan::test::control<QListWidget>(chooser, "lstIndex")->setCurrentRow(number - 1);
        vorkan::test::control<QPushButton>(chooser, "cmdEdit")->click();
        return vorkan::test::topLevelWindow(editor, vorkan::test::Shown::Visible);
    }

    vorkan::test::TempServer server;
    vorkan::test::RecordingMessages messages;
    OfflineData data;
    int ends = 0;
    OfflineContext context{server.store(), data, [this] { ++ends; }};
    frmMain window{context};
    QString status;
};

}  // namespace vorkan::offline::test
