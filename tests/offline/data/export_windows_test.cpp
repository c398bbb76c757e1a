/*
 * Drives the NPC and spell HTML export windows through one table of cases, so both are held to the
 * same behaviour: title, explanation, record list, export into the server's HTML folder, messages
 * and help window. The fixture builds an OfflineData with two records of each kind plus a class
 * file, and every window is opened on an OfflineContext over the temporary server store. Messages
 * are collected by RecordingMessages, and each case clears them before the click it checks.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/loaded_record.h"
#include "offline/named_record.h"
#include "offline/npcs/npc_page.h"
#include "offline/npcs/windows/frmExporterNPCHTML.h"
#include "offline/spells/spell_page.h"
#include "offline/spells/spell_values.h"
#include "offline/spells/windows/frmExporterSortHTML.h"
#include "store/cp1252.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan::offline {
namespace {

using test::control;

// The NPC and spell export windows: what differs between them.
struct ExportCase {
    const char* window;
    const char* title;
    const char* explanation;
    const char* help;
    const char* helpTitle;
    const char* helpColumns;  // the help's third text
    const char* file;         // of the first export
    // Builds the window under test from the fixture's shared context.
    std::function<std::unique_ptr<frmExporterHTML>(OfflineContext&)> open;
    // The page of records 1 and 2 as the window should write it.
    std::function<std::string(const OfflineData&, const ServerStore&)> page;
};

// The expected page is built apart from the window, from records 1 and 2 through npcPage or
// spellPage. The file must equal what those builders produce.
const ExportCase kCases[] = {
    {"frmExporterNPCHTML", "Exportation des PNJ en HTML",
     "L'exportation au format HTML permet de faire une liste des PNJ afin de les mettre sur un site web.",
     "frmAideExportNPC", "Aide Exportation des PNJ",
     "La page créée se compose d'un tableau (<table>) de 9 colonnes, du nom du PNJ aux objets qu'il laisse tomber.",
     "pnj-0.html", [](OfflineContext& c) { return std::make_unique<frmExporterNPCHTML>(c); },
     [](const OfflineData& data, const ServerStore&) {
         const auto& npcs = recordsOf<records::NpcRecord>(data);
         // Numbers in the drop slots are resolved through itemName on the same data.
         return npcPage(std::vector{npcs[1], npcs[2]}, [&data](std::int32_t n) { return itemName(data, n); });
     }},
    {"frmExporterSortHTML", "Exportation des sorts en HTML",
     "L'exportation au format HTML permet de faire une liste des sorts afin de les mettre sur un site web.",
     "frmAideExportSort", "Aide Exportation des sorts",
     "La page créée se compose d'un tableau (<table>) et de 9 colonnes (Nom, Type, Classe, Niveau, Coût MP, "
     "Portée, Durée, Cycles et Son).",
     "sorts-0.html", [](OfflineContext& c) { return std::make_unique<frmExporterSortHTML>(c); },
     [](const OfflineData& data, const ServerStore& store) {
         const auto& spells = recordsOf<records::SpellRecord>(data);
         // Class requirement numbers are named from the store's class files.
         return spellPage(std::vector{spells[1], spells[2]},
                          [&store](std::int32_t c) { return classRequirementName(store, c); });
     }},
};

class ExportWindows : public ::testing::Test {
protected:
    ExportWindows() {
        // A count of 2 per kind, so resetRecords sizes each table to entries 0 to 2.
        for (const auto kind : {RecordKind::Items, RecordKind::Npcs, RecordKind::Spells})
            data.settings.counts[kind] = 2;
        data.resetRecords();
        test::putLoaded(data, 1, test::named<records::ItemRecord>(utf8ToCp1252("Épée")));
        // A name with angle brackets and a filled first drop slot, so the page carries markup-like
        // text and a drop entry.
        test::putLoaded(data, 1, test::named<records::NpcRecord>(utf8ToCp1252("Loup <gris>"))).Objets[0] = {1, 1, 10};
        test::putLoaded(data, 2, test::named<records::NpcRecord>("Garde"));
        test::putLoaded(data, 1, test::named<records::SpellRecord>(utf8ToCp1252("Guérison")));
        // Spell 2 carries a class requirement, which is named through the class file written next.
        test::putLoaded(data, 2, test::named<records::SpellRecord>("Feu")).ClassReq = 1;
        server.write("Classes/class0.ini", "[CLASS]\r\nName=Mage\r\n");
    }

    test::TempServer server;
    test::RecordingMessages messages;
    OfflineData data;
    OfflineContext context{server.store(), data, [] {}};
};

TEST_F(ExportWindows, EachKindsWindowExportsItsChosenRecordsAndHelpsInItsOwnWords) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.window);
        // Messages left over from the previous case would otherwise be counted by the size checks.
        messages.clear();
        auto window = c.open(context);
        window->show();
        EXPECT_EQ(window->objectName(), c.window);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(control<QLabel>(*window, "Label2")->text(), c.explanation);
        auto* list = control<QListWidget>(*window, "lstItem");
        // One row per record, 1 and 2; entry 0 is not listed.
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

        // Both rows are selected, so the file must hold records 1 and 2.
        list->selectAll();
        QTest::mouseClick(control<QPushButton>(*window, "cmdExporter"), Qt::LeftButton);
        // The written file is the page followed by a CRLF line end.
        EXPECT_EQ(server.read(std::string("HTML/") + c.file), c.page(data, server.store()) + "\r\n");
        ASSERT_EQ(messages.shown().size(), 1u);
        // The message names the file and gives its full path under the server root.
        EXPECT_EQ(messages.shown()[0].text,
                  QStringLiteral("Le fichier %1 a été créé dans le dossier HTML du serveur :\n%2")
                      .arg(c.file, QString::fromStdString((server.root() / "HTML" / c.file).string())));
        EXPECT_EQ(messages.shown()[0].title, "Information");

        control<QAction>(*window, "mnuAide")->trigger();
        // The help opens as a top-level window of its own and is found by its object name.
        QWidget* help = test::topLevelWindow(c.help);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), c.helpTitle);
        EXPECT_EQ(control<QLabel>(*help, "Label1")->text(), "Format du fichier exporté : HTML");
        EXPECT_EQ(control<QLabel>(*help, "Label3")->text(), c.helpColumns);
        QTest::mouseClick(control<QPushButton>(*help, "cmdClose"), Qt::LeftButton);
        EXPECT_FALSE(help->isVisible());
        // Closing the help leaves the export window open until its own close button is clicked.
        QTest::mouseClick(control<QPushButton>(*window, "cmdClose"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(ExportWindows, AFailedWriteIsReportedUnderTheWindowsTitle) {
    // A plain file named HTML stands where the folder would be created, so the export cannot write
    // its page.
    server.write("HTML", "a file where the folder should be");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.window);
        messages.clear();
        auto window = c.open(context);
        control<QListWidget>(*window, "lstItem")->selectAll();
        QTest::mouseClick(control<QPushButton>(*window, "cmdExporter"), Qt::LeftButton);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Critical);
        // The error carries the export window's title, not a generic one.
        EXPECT_EQ(messages.shown()[0].title, c.title);
        EXPECT_TRUE(messages.shown()[0].text.startsWith("Aucun fichier n'a été créé."))
            << messages.shown()[0].text.toStdString();
    }
}

// A selection of placeholders only, or none, makes no page of empty tables:
// the window says so and writes nothing.
TEST_F(ExportWindows, RowsWithoutARecordWriteNothingAndSaySo) {
    // Counts are raised to 3 before the reset, so rows exist for records 1 to 3, yet none of them
    // holds a real record.
    for (const auto kind : {RecordKind::Npcs, RecordKind::Spells}) data.settings.counts[kind] = 3;
    data.resetRecords();  // 1 and 2 without a file, 3 a file of a blank record
    test::putLoaded(data, 3, records::NpcRecord{});
    test::putLoaded(data, 3, records::SpellRecord{});
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.window);
        auto window = c.open(context);
        auto* list = control<QListWidget>(*window, "lstItem");
        // The first pass clicks with nothing selected, the second with every row selected; each
        // must show exactly one information message.
        for (const bool all : {false, true}) {
            messages.clear();
            if (all) list->selectAll();
            QTest::mouseClick(control<QPushButton>(*window, "cmdExporter"), Qt::LeftButton);
            ASSERT_EQ(messages.shown().size(), 1u);
            EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Information);
            EXPECT_EQ(messages.shown()[0].title, c.title);
            EXPECT_TRUE(messages.shown()[0].text.contains(all ? "emplacements vides" : "sélectionnez d'abord"))
                << messages.shown()[0].text.toStdString();
        }
    }
    // Neither window may have created the HTML folder.
    EXPECT_FALSE(std::filesystem::exists(server.root() / "HTML"));
}

}  // namespace
}  // namespace vorkan::offline
