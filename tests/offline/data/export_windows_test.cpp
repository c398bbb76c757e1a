#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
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
    std::function<std::unique_ptr<frmExporterHTML>(OfflineContext&)> open;
    // The page of records 1 and 2 as the window should write it.
    std::function<std::string(const OfflineData&, const ServerStore&)> page;
};

const ExportCase kCases[] = {
    {"frmExporterNPCHTML", "Exportation des PNJ en HTML",
     "L'exportation au format HTML permet de faire une liste des PNJ afin de les mettre sur un site web.",
     "frmAideExportNPC", "Aide Exportation des PNJ",
     "La page créée se compose d'un tableau (<table>) de 9 colonnes, du nom du PNJ aux objets qu'il laisse tomber.",
     "pnj-0.html", [](OfflineContext& c) { return std::make_unique<frmExporterNPCHTML>(c); },
     [](const OfflineData& data, const ServerStore&) {
         const auto& npcs = recordsOf<records::NpcRecord>(data);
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
         return spellPage(std::vector{spells[1], spells[2]},
                          [&store](std::int32_t c) { return classRequirementName(store, c); });
     }},
};

class ExportWindows : public ::testing::Test {
protected:
    ExportWindows() {
        for (const auto kind : {RecordKind::Items, RecordKind::Npcs, RecordKind::Spells})
            data.settings.counts[kind] = 2;
        data.resetRecords();
        recordsOf<records::ItemRecord>(data).edit(1).Nom.assign(utf8ToCp1252("Épée"));
        auto& npcs = recordsOf<records::NpcRecord>(data);
        npcs.edit(1).Nom.assign(utf8ToCp1252("Loup <gris>"));
        npcs.edit(1).Objets[0] = {1, 1, 10};
        npcs.edit(2).Nom.assign(utf8ToCp1252("Garde"));
        auto& spells = recordsOf<records::SpellRecord>(data);
        spells.edit(1).Nom.assign(utf8ToCp1252("Guérison"));
        spells.edit(2).Nom.assign(utf8ToCp1252("Feu"));
        spells.edit(2).ClassReq = 1;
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
        messages.clear();
        auto window = c.open(context);
        window->show();
        EXPECT_EQ(window->objectName(), c.window);
        EXPECT_EQ(window->windowTitle(), c.title);
        EXPECT_EQ(control<QLabel>(*window, "Label2")->text(), c.explanation);
        auto* list = control<QListWidget>(*window, "lstItem");
        ASSERT_EQ(list->count(), 2);
        EXPECT_EQ(list->selectionMode(), QAbstractItemView::ExtendedSelection);

        list->selectAll();
        QTest::mouseClick(control<QPushButton>(*window, "cmdExporter"), Qt::LeftButton);
        EXPECT_EQ(server.read(std::string("HTML/") + c.file), c.page(data, server.store()) + "\r\n");
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].text, QStringLiteral("Le fichier %1 a été créé.").arg(c.file));
        EXPECT_EQ(messages.shown()[0].title, "Information");

        control<QAction>(*window, "mnuAide")->trigger();
        QWidget* help = test::topLevelWindow(c.help);
        ASSERT_NE(help, nullptr);
        EXPECT_TRUE(help->isVisible());
        EXPECT_EQ(help->windowTitle(), c.helpTitle);
        EXPECT_EQ(control<QLabel>(*help, "Label1")->text(), "Format du fichier exporté : HTML");
        EXPECT_EQ(control<QLabel>(*help, "Label3")->text(), c.helpColumns);
        QTest::mouseClick(control<QPushButton>(*help, "cmdClose"), Qt::LeftButton);
        EXPECT_FALSE(help->isVisible());
        QTest::mouseClick(control<QPushButton>(*window, "cmdClose"), Qt::LeftButton);
        EXPECT_FALSE(window->isVisible());
    }
}

TEST_F(ExportWindows, AFailedWriteIsReportedUnderTheWindowsTitle) {
    server.write("HTML", "a file where the folder should be");
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.window);
        messages.clear();
        auto window = c.open(context);
        QTest::mouseClick(control<QPushButton>(*window, "cmdExporter"), Qt::LeftButton);
        ASSERT_EQ(messages.shown().size(), 1u);
        EXPECT_EQ(messages.shown()[0].icon, ui::MessageIcon::Critical);
        EXPECT_EQ(messages.shown()[0].title, c.title);
        EXPECT_TRUE(messages.shown()[0].text.startsWith("Aucun fichier n'a été créé."))
            << messages.shown()[0].text.toStdString();
    }
}

}  // namespace
}  // namespace vorkan::offline
