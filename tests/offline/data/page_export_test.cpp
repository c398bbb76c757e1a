/*
 * Tests the shared parts of HTML page export: nothingToExport, which decides from the selected
 * list rows whether a page would hold any record; the message given after writeNewPage; and
 * pageText, which cleans record text for a page. placeholders() builds the kinds of item entries
 * an export has to tell apart, and recordRowsOf maps list rows onto them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "offline/data/html_page.h"
#include "offline/data/html_pages.h"
#include "offline/data/page_export.h"
#include "offline/items/item_export.h"
#include "offline/loaded_record.h"
#include "offline/named_record.h"
#include "store/cp1252.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::offline {
namespace {

using records::ItemRecord;
using vorkan::test::operator<<;

// Four items: 1 "Epee" read from its file, 2 without a file (named as the
// load names it), 3 a file holding a blank item, 4 a file whose name starts
// with a NUL byte.
OfflineData placeholders() {
    OfflineData data;
    data.settings.counts[RecordKind::Items] = 4;
    data.resetRecords();
    test::putLoaded(data, 1, test::named<ItemRecord>("Epee"));
    recordsOf<ItemRecord>(data).setAbsent(test::named<ItemRecord>("Item inexistant"));
    test::putLoaded(data, 3, test::named<ItemRecord>(""));
    auto nul = test::named<ItemRecord>("X");
    // Zeroing the first byte leaves a name that begins with NUL although "X" follows it.
    nul.Nom.bytes()[0] = '\0';
    test::putLoaded(data, 4, nul);
    return data;
}

struct Selection {
    const char* what;
    std::vector<int> rows;
    std::optional<std::string> saying;  // part of the message; nothing: a page is made
};

TEST(PageExport, SaysWhySelectedRowsMakeNoPageInsteadOfWritingEmptyTables) {
    const auto data = placeholders();
    const auto rows = recordRowsOf(data, RecordKind::Items);
    const Selection cases[] = {
        {"nothing selected", {}, "sélectionnez d'abord dans la liste les objets à exporter"},
        {"only placeholders", {1, 2, 3}, "emplacements vides"},
        {"rows beyond the list", {-1, 9}, "emplacements vides"},
        {"a record among placeholders", {3, 0, 1}, std::nullopt},
    };
    for (const auto& c : cases) {
        const auto said = nothingToExport(itemPageExport(), data, rows, c.rows);
        ASSERT_EQ(said.has_value(), c.saying.has_value()) << c;
        if (said) {
            EXPECT_TRUE(said->starts_with("Aucun fichier n'a été créé")) << *said;
            EXPECT_NE(said->find(*c.saying), std::string::npos) << *said;
        }
    }
    // Of rows 0 to 3, only row 0 yields a record.
    ASSERT_EQ(itemsOnRows(data, rows, {3, 2, 1, 0}).size(), 1u);
    EXPECT_EQ(itemsOnRows(data, rows, {3, 2, 1, 0})[0], test::named<ItemRecord>("Epee"));
}

TEST(PageExport, TheMessageNamesThePageAndTheFolderItWentTo) {
    test::TempServer server;
    // The folder is written in lower case, while the message still calls it HTML and gives the
    // path as the server spells it.
    server.makeFolder("html");  // the folder as the server spells it
    // writeNewPage takes its file name from kItemPages, and the message expects objets-0.html.
    const auto written = writeNewPage(server.store(), "page", kItemPages);
    ASSERT_TRUE(written.ok()) << written.message();
    EXPECT_EQ(pageWrittenMessage(itemPageExport(), server.store(), written.value()),
              "Le fichier objets-0.html a été créé dans le dossier HTML du serveur :\n" +
                  cp1252ToUtf8(ServerStore::displayName(server.root() / "html" / "objets-0.html")));
}

TEST(PageText, IsTheTextAsShownWithoutControlCharacters) {
    // Tab, CR and LF each become a space.
    EXPECT_EQ(pageText("Loup\tgris\r\n"), "Loup gris  ");
    // NUL padding is dropped rather than replaced.
    EXPECT_EQ(pageText(std::string("Loup\0\0\0", 7)), "Loup");
    EXPECT_EQ(pageText(std::string(20, '\0')), "");
    // The first six bytes each become a space, and the last two are kept as they are.
    EXPECT_EQ(pageText("\x7F\x81\x8D\x8F\x90\x9D\x80\xE9"), "      \x80\xE9");
}

}  // namespace
}  // namespace vorkan::offline
