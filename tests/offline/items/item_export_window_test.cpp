/*
 * Drives the item export window through real mouse clicks and checks what it writes and shows. The
 * fixture loads four items, builds the window on an OfflineContext over the temporary server and
 * the data, and shows it. Each test selects rows in lstItem, presses cmdExporter and compares the
 * written objets-<n>.html with itemPage for the same items. RecordingMessages collects the message
 * boxes the window raises so that their text, title, icon and buttons can be checked. The help
 * window and the hiding of both windows are checked too.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "offline/data/offline_data.h"
#include "offline/data/windows/offline_context.h"
#include "offline/items/export_samples.h"
#include "offline/items/item_page.h"
#include "offline/items/windows/frmExporterItemHTML.h"
#include "offline/loaded_record.h"
#include "support/controls.h"
#include "support/recording_messages.h"
#include "support/temp_server.h"
#include "support/top_windows.h"

namespace vorkan::offline {
namespace {

using test::control;
using test::exportItem;

// The export window on four items in memory: two weapons, a costume and a
// potion; its server folder starts empty.
class ExportWindow : public ::testing::Test {
protected:
    // The items carry accents ("Épée"), markup ("Hache <lourde>"), a costume (15) and a negative
    // potion (9), so one page exercises encoding, escaping and several groups.
    ExportWindow() {
        data.settings.counts[RecordKind::Items] = 4;
        data.resetRecords();
        test::putLoaded(data, 1, exportItem(1, "Épée", "Courte & légère."));
        test::putLoaded(data, 2, exportItem(15, "Tenue", "Un costume."));
        test::putLoaded(data, 3, exportItem(2, "Hache <lourde>", "Pour deux mains."));
        test::putLoaded(data, 4, exportItem(9, "Poison", "Retire la vie."));
        // The list is filled when the window is created.
        window = std::make_unique<frmExporterItemHTML>(context);
        window->show();
    }

    QListWidget* list() { return control<QListWidget>(*window, "lstItem"); }

    void clickRow(int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Clicking the centre of the row's visual rectangle goes through the view as a user would,
        // so Shift and Control extend or toggle the selection.
        QTest::mouseClick(list()->viewport(), Qt::LeftButton, modifiers,
                          list()->visualItemRect(list()->item(row)).center());
    }

    void clickExport() { QTest::mouseClick(control<QPushButton>(*window, "cmdExporter"), Qt::LeftButton); }

    // "Le fichier objets-<n>.html a été créé ...", with where it went.
    QString written(const char* file) const {
        // The path is root/HTML/file, joined the same way the window is expected to show it.
        return QStringLiteral("Le fichier %1 a été créé dans le dossier HTML du serveur :\n%2")
            .arg(QString::fromLatin1(file), QString::fromStdString((server.root() / "HTML" / file).string()));
    }

    std::string page(std::initializer_list<int> numbers) const {
        std::vector<records::ItemRecord> items;
        // Item numbers index recordsOf directly, so 1 is the first item; the CRLF matches the end
        // of every written file.
        for (const int n : numbers) items.push_back(recordsOf<records::ItemRecord>(data)[static_cast<std::size_t>(n)]);
        return itemPage(items) + "\r\n";
    }

    test::TempServer server;
    // Collects each message box raised during the test, in order.
    test::RecordingMessages messages;
    OfflineData data;
    // Members are built in declaration order, so server and data exist before context refers to
    // them; window, declared last, is destroyed first, before the context it was given.
    OfflineContext context{server.store(), data, [] {}};
    std::unique_ptr<frmExporterItemHTML> window;
};

TEST_F(ExportWindow, ShowsTheItemListAndItsExplanation) {
    EXPECT_EQ(window->windowTitle(), "Exportation en HTML");
    // Extended selection is what lets Shift-click and Control-click work as in the next test.
    EXPECT_EQ(list()->selectionMode(), QAbstractItemView::ExtendedSelection);
    QStringList rows;
    for (int i = 0; i < list()->count(); ++i) rows.append(list()->item(i)->text());
    // Each row shows the item number, then the name padded to 20 characters; markup in a name is
    // shown as typed.
    EXPECT_EQ(rows, (QStringList{"1 : Épée                ", "2 : Tenue               ", "3 : Hache <lourde>      ",
                                 "4 : Poison              "}));
    EXPECT_TRUE(list()->selectedItems().isEmpty());
    EXPECT_EQ(control<QLabel>(*window, "Label1")->text(), "Explication :");
    EXPECT_EQ(control<QLabel>(*window, "Label2")->text(),
              "L'exportation au format HTML permet de faire une liste des objets afin de les mettre sur un site web.");
    EXPECT_EQ(control<QLabel>(*window, "Label3")->text(),
              "La disposition a été pensée afin de rendre cela le plus adapté possible.");
    EXPECT_EQ(control<QPushButton>(*window, "cmdExporter")->text(), "Exporter");
    EXPECT_EQ(control<QPushButton>(*window, "cmdClose")->text(), "Fermer");
    const auto menus = window->menuBar()->actions();
    ASSERT_EQ(menus.size(), 1);
    EXPECT_EQ(menus[0]->objectName(), "mnuAide");
    EXPECT_EQ(menus[0]->text(), "Aide");
}

TEST_F(ExportWindow, ClickShiftClickAndControlClickChooseTheItemsOfThePage) {
    clickRow(0);
    // Shift-click extends the selection from row 0 to row 3, and Control-click then drops row 1.
    clickRow(3, Qt::ShiftModifier);
    clickRow(1, Qt::ControlModifier);
    clickExport();
    // Items 1, 3 and 4: the costume was let go.
    EXPECT_EQ(server.read("HTML/objets-0.html"), page({1, 3, 4}));

    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.text, written("objets-0.html"));
    EXPECT_EQ(box.title, "Information");
    EXPECT_EQ(box.icon, ui::MessageIcon::Information);
    EXPECT_EQ(box.buttons, ui::MessageButtons::Ok);

    // A plain click replaces the whole selection with row 2, and the next free number is 1.
    clickRow(2);
    clickExport();
    EXPECT_EQ(server.read("HTML/objets-1.html"), page({3}));
    ASSERT_EQ(messages.shown().size(), 2u);
    EXPECT_EQ(messages.shown()[1].text, written("objets-1.html"));

    // Only the costume, item 2, is chosen; it lands in the Costumes table.
    clickRow(1);
    clickExport();
    EXPECT_EQ(server.read("HTML/objets-2.html"), page({2}));
    EXPECT_NE(server.read("HTML/objets-2.html").find("<caption>Costumes</caption><tr>\r\n<td>Tenue"),
              std::string::npos);
}

TEST_F(ExportWindow, NothingSelectedWritesNothingAndSaysSo) {
    clickExport();
    // With nothing selected, not even the HTML folder is created.
    EXPECT_FALSE(std::filesystem::exists(server.root() / "HTML"));
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.icon, ui::MessageIcon::Information);
    EXPECT_EQ(box.title, "Exportation en HTML");
    EXPECT_TRUE(box.text.startsWith("Aucun fichier n'a été créé : sélectionnez d'abord dans la liste les objets"))
        << box.text.toStdString();
}

TEST_F(ExportWindow, AFolderThatCannotBeCreatedIsReportedAndNothingIsAnnounced) {
    // A plain file in place of the folder makes the write fail.
    server.write("HTML", "a file where the folder should be");
    clickRow(0);
    clickExport();
    ASSERT_EQ(messages.shown().size(), 1u);
    const auto& box = messages.shown()[0];
    EXPECT_EQ(box.icon, ui::MessageIcon::Critical);
    EXPECT_EQ(box.title, "Exportation en HTML");
    EXPECT_TRUE(box.text.startsWith("Aucun fichier n'a été créé.")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("Impossible de créer le dossier")) << box.text.toStdString();
    EXPECT_TRUE(box.text.contains("HTML »")) << box.text.toStdString();
    // No file name is announced, since nothing was written.
    EXPECT_FALSE(box.text.contains("objets-")) << box.text.toStdString();
    EXPECT_EQ(server.read("HTML"), "a file where the folder should be");
}

TEST_F(ExportWindow, HelpOpensBesideTheWindowAndFermerHidesIt) {
    control<QAction>(*window, "mnuAide")->trigger();
    QWidget* help = test::topLevelWindow("frmAideExportItem");
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // Being non-modal, the help leaves the export window usable, as the click below shows.
    EXPECT_FALSE(help->isModal());
    EXPECT_EQ(help->windowTitle(), "Aide Exportation");
    EXPECT_EQ(control<QLabel>(*help, "Label1")->text(), "Format du fichier exporté : HTML");
    EXPECT_EQ(control<QLabel>(*help, "Label2")->text(),
              "Pourquoi ce format ? Tou simplement qu'il vous permettra de créer une liste de vos objets sur un "
              "site web, ou un forum acceptant la mise en forme html.");
    // Shown as plain text: the "<table>" is read, not taken for markup.
    EXPECT_EQ(control<QLabel>(*help, "Label3")->text(),
              "La page crée se compose d'un tableau (<table>) et de 3 colonnes (Nom, Type et Description).");
    EXPECT_EQ(control<QLabel>(*help, "Label3")->textFormat(), Qt::PlainText);
    EXPECT_EQ(control<QLabel>(*help, "Label4")->text(),
              "L'affichage du tableau ce fait via des propriétés CSS contenue dans le header de la page, ce qui "
              "permet une mise en forme rapide et propre.");

    // With nothing selected, the export raises only its "nothing selected" box.
    clickExport();
    EXPECT_EQ(messages.shown().size(), 1u) << "the export window works while the help is shown";
    // The help's own Fermer hides only the help.
    QTest::mouseClick(control<QPushButton>(*help, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
    EXPECT_TRUE(window->isVisible());
}

TEST_F(ExportWindow, FermerAndTheCloseBoxOnlyHideIt) {
    clickRow(2);
    // Fermer hides the window rather than destroying it.
    QTest::mouseClick(control<QPushButton>(*window, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(window->isVisible());
    window->show();
    window->close();
    EXPECT_FALSE(window->isVisible());
    // Without WA_DeleteOnClose, the close box leaves the window object alive, so it can be shown
    // again.
    EXPECT_FALSE(window->testAttribute(Qt::WA_DeleteOnClose));
    window->show();
    // The selection made before hiding survives showing the window again.
    ASSERT_EQ(list()->selectedItems().size(), 1);
    EXPECT_EQ(list()->row(list()->selectedItems()[0]), 2);
}

}  // namespace
}  // namespace vorkan::offline
