#pragma once
// The offline program on a small server of its own: Data.ini's counts, the
// classes, one projectile, the four sheets and the record folders, then the
// main window with a recorded end of the program and every status it shows.
// Tests write their records first and start the program themselves.
#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QMainWindow>
#include <QPushButton>
#include <QStringList>

#include <algorithm>
#include <map>
#include <string>

#include "art/bitmap.h"
#include "art/sheets.h"
#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/data/windows/record_browser.h"
#include "offline/named_record.h"
#include "offline/records/record_file.h"
#include "offline/records/record_layout.h"
#include "offline/windows/frmMain.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan::offline::test {

// Everything the window tests share, named alike from the offline tests.
using namespace vorkan::test;

// What the tests' servers differ in.
struct SmallServer {
    // Data.ini's [MAX] counts after MAX_LEVEL=50; a count left out is none.
    std::string counts = "MAX_ITEMS=12\r\nMAX_NPCS=1\r\nMAX_SPELLS=3\r\nMAX_SHOPS=2\r\n";
    int maxClasses = 1;
    std::map<int, std::string> classes = {{1, "Mage"}};
    // Pictures on each sheet.
    int characters = 2;
    int bigSprites = 1;
    int items = 2;
    int spells = 1;
};

class OfflineProgramTest : public ::testing::Test {
protected:
    explicit OfflineProgramTest(const SmallServer& shape = {}) {
        server.write("Data.ini", "[MAX]\r\nMAX_LEVEL=50\r\n" + shape.counts + "[AJOUT]\r\nTaillePersos=0\r\n");
        server.write("Classes/info.ini", "[INFO]\r\nMaxClasses=" + std::to_string(shape.maxClasses) + "\r\n");
        for (const auto& [number, name] : shape.classes) {
            server.write("Classes/Class" + std::to_string(number) + ".ini", "[CLASS]\r\nName=" + name + "\r\n");
        }
        server.write("Arrows.ini",
                     "[Arrow2]\r\nArrowName=Fl\xE8"
                     "che de feu\r\n");
        server.write("GFX/Sprites.bmp", art::drawCharacterSheet(shape.characters, 32).bmpBytes());
        server.write("GFX/BigSprites.bmp", art::drawBigSpriteSheet(shape.bigSprites).bmpBytes());
        server.write("GFX/Items.bmp", art::drawItemSheet(shape.items).bmpBytes());
        server.write("GFX/Spells.bmp", art::drawSpellSheet(shape.spells).bmpBytes());
        for (const char* folder : {"Items", "npcs", "spells", "shops"}) server.makeFolder(folder);
        QObject::connect(&context, &OfflineContext::statusShown,
                         [this](const QString& text) { statuses.append(text); });
    }

    // Through the program's own save, as an editor writes a record.
    template <class Record>
    void save(std::int32_t number, const Record& record) {
        ASSERT_TRUE(records::saveRecord(server.store(), number, record));
    }
    // The record file itself, byte for byte.
    template <class Record>
    static std::string fileName(std::int32_t number) {
        auto name = records::recordFileName<Record>(number);
        std::replace(name.begin(), name.end(), '\\', '/');
        return name;
    }
    template <class Record>
    void writeFile(std::int32_t number, const std::string& bytes) {
        server.write(fileName<Record>(number), bytes);
    }
    template <class Record>
    void writeRecord(std::int32_t number, const Record& record) {
        writeFile<Record>(number, records::encodeRecord(record));
    }
    template <class Record>
    std::string fileOf(std::int32_t number) const {
        return server.read(fileName<Record>(number));
    }

    QString lastStatus() const { return statuses.isEmpty() ? QString() : statuses.last(); }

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
    QStringList statuses;
};

}  // namespace vorkan::offline::test
