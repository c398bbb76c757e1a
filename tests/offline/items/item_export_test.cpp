/*
 * Checks the offline item export below its window. itemPage turns items into a Windows-1252 HTML
 * page of captioned tables grouped by item type, with names padded to 20 characters and
 * descriptions to 150. writeNewPage stores a page in the server's HTML folder under the lowest
 * free objets-<n>.html number. itemsOnRows and exportItems map list rows to items and write their
 * page. Expected output is built from exportItem records, read from stored sample files, or cut
 * out of the page by its caption.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "offline/data/html_pages.h"
#include "offline/data/record_kinds.h"
#include "offline/items/export_samples.h"
#include "offline/items/item_export.h"
#include "offline/items/item_page.h"
#include "offline/loaded_record.h"
#include "store/cp1252.h"
#include "support/temp_server.h"

namespace fs = std::filesystem;

namespace vorkan {
namespace {

using records::ItemRecord;
using test::exportData;
using test::exportItem;
using test::TempServer;

// The rows that follow a table's caption, up to its end.
std::string rowsAfterCaption(const std::string& page, std::string_view captionUtf8) {
    // The page bytes are Windows-1252, so a caption such as "Clés" must be converted before it can
    // be found.
    const auto caption = "<caption>" + utf8ToCp1252(captionUtf8) + "</caption>";
    const auto start = page.find(caption);
    // A sentinel text rather than an empty string, so a failed comparison shows that the caption
    // was missing rather than that its table was empty.
    if (start == std::string::npos) return "<no such caption>";
    const auto rows = start + caption.size();
    // If no "</table>" follows, npos minus rows still exceeds what remains, so substr takes the
    // rest of the page.
    return page.substr(rows, page.find("</table>", rows) - rows);
}

std::size_t count(const std::string& text, std::string_view what) {
    std::size_t found = 0;
    // Searching again from at + 1 also counts matches that overlap the previous one.
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++found;
    return found;
}

TEST(ItemPage, WeaponOfTypeTwoGivesItsFiveLinesUnderArmes) {
    const auto item = exportItem(2, "Grande lame", "Lourde.");
    const std::vector<ItemRecord> chosen{item};
    // "Grande lame" has 11 characters, padded with 9 spaces to the 20 of a stored name; "Lourde."
    // has 7, padded with 143 spaces to 150.
    const std::string name = "Grande lame" + std::string(9, ' ');
    const std::string description = "Lourde." + std::string(143, ' ');
    // A weapon row has three cells: the padded name, the type name and the padded description,
    // with each line ending in CRLF.
    EXPECT_EQ(
        rowsAfterCaption(offline::itemPage(chosen), "Armes"),
        "<tr>\r\n<td>" + name + "</td>\r\n<td>Epee a deux mains</td>\r\n<td>" + description + "</td>\r\n</tr>\r\n");
}

// Each type's table and the text of its type column (empty: two columns).
struct TypeCase {
    std::uint8_t type;
    std::string_view caption;
    std::string_view typeCell;
};

TEST(ItemPage, EachTypeLandsInItsGroupWithItsTypeName) {
    // Only weapons (1, 2) and potions (6 to 11) get a type cell; types 0, 20 and 255 fall outside
    // every named group and land in "Autres".
    const TypeCase cases[] = {
        {1, "Armes", "Arme"},
        {2, "Armes", "Epee a deux mains"},
        {3, "Armures", ""},
        {4, "Casques", ""},
        {5, "Boucliers", ""},
        {6, "Potions", "Potion +HP"},
        {7, "Potions", "Potion +MP"},
        {8, "Potions", "Potion +SP"},
        {9, "Potions", "Potion -HP"},
        {10, "Potions", "Potion -MP"},
        {11, "Potions", "Potion -SP"},
        {12, "Clés", ""},
        {13, "Argent", ""},
        {14, "Sorts", ""},
        {15, "Costumes", ""},
        {16, "Scripts", ""},
        {17, "Injectables", ""},
        {18, "Jambières", ""},
        {19, "Chaussures", ""},
        {0, "Autres", ""},
        {20, "Autres", ""},
        {255, "Autres", ""},
    };
    for (const auto& c : cases) {
        const std::vector<ItemRecord> chosen{exportItem(c.type, "X", "D")};
        const auto page = offline::itemPage(chosen);
        const std::string typeLine = c.typeCell.empty() ? "" : "<td>" + std::string(c.typeCell) + "</td>\r\n";
        // "X" takes 19 spaces and "D" takes 149; typeLine is empty for the two-column tables.
        EXPECT_EQ(rowsAfterCaption(page, c.caption), "<tr>\r\n<td>X" + std::string(19, ' ') + "</td>\r\n" + typeLine +
                                                         "<td>D" + std::string(149, ' ') + "</td>\r\n</tr>\r\n")
            << int(c.type);
        // With a single item, counting "<td>" over the whole page also shows that no other table
        // received a row.
        EXPECT_EQ(count(page, "<td>"), c.typeCell.empty() ? 2u : 3u) << int(c.type);
    }
}

TEST(ItemPage, SampleItemsGiveTheExpectedPageByteForByte) {
    const auto page = offline::itemPage(test::sampleItems());
    // itemPage returns no final CRLF, while the stored sample ends with one; hence the appended
    // "\r\n".
    EXPECT_EQ(page + "\r\n", exportData("sample_page.html"));
}

TEST(ItemPage, NoItemGivesFourteenEmptyTables) {
    const auto page = offline::itemPage({});
    EXPECT_EQ(page + "\r\n", exportData("empty_page.html"));
    // All fourteen tables are present even with no items, and in each the caption runs straight
    // into the table's end.
    EXPECT_EQ(count(page, "<table>"), 14u);
    EXPECT_EQ(count(page, "</caption></table>\r\n"), 14u);
}

TEST(ItemPage, MarkupInNamesAndDescriptionsIsEscaped) {
    // Cut to 20 characters, the name is exactly `<b>Or & "gemmes"</b>`, so " et perles" is
    // dropped; the 9-character description is padded with 141 spaces; type 13 lands under
    // "Argent".
    const std::vector<ItemRecord> chosen{exportItem(13, R"(<b>Or & "gemmes"</b> et perles)", "a>b & <i>")};
    const auto rows = rowsAfterCaption(offline::itemPage(chosen), "Argent");
    // The name is cut to its 20 stored characters before it is escaped.
    EXPECT_EQ(rows, "<tr>\r\n<td>&lt;b&gt;Or &amp; &quot;gemmes&quot;&lt;/b&gt;</td>\r\n<td>a&gt;b &amp; &lt;i&gt;" +
                        std::string(141, ' ') + "</td>\r\n</tr>\r\n");
}

TEST(ItemPage, AccentedTextIsWindows1252AndDeclaredSo) {
    const std::vector<ItemRecord> chosen{exportItem(18, "Jambière", "Épaisse")};
    const auto page = offline::itemPage(chosen);
    EXPECT_TRUE(page.starts_with("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>")) << page;
    // 0xE8 is the Windows-1252 byte for "è", found in both the caption of type 18 and the item
    // name.
    EXPECT_NE(page.find("<caption>Jambi\xE8res</caption><tr>\r\n<td>Jambi\xE8re"), std::string::npos);
    EXPECT_NE(page.find("<td>\xC9paisse"), std::string::npos);
    // 0xC3 begins the UTF-8 form of these accented letters, so its absence shows that no text was
    // left in UTF-8.
    EXPECT_EQ(page.find("\xC3"), std::string::npos) << "no UTF-8 byte in the page";
}

TEST(ItemPage, RowsKeepTheOrderTheyAreGivenIn) {
    const std::vector<ItemRecord> chosen{exportItem(6, "Vie", ""), exportItem(1, "Epee", ""),
                                         exportItem(9, "Poison", "")};
    const auto page = offline::itemPage(chosen);
    const auto vie = page.find("<td>Vie"), poison = page.find("<td>Poison"), epee = page.find("<td>Epee");
    // The Armes table comes before Potions, so the weapon precedes both potions whatever its input
    // place; within Potions, "Vie" (6) and "Poison" (9) keep their input order.
    EXPECT_LT(epee, vie);
    EXPECT_LT(vie, poison);
}

TEST(PageFiles, ExportsAreNumberedFromZeroAndAFreedNumberIsUsedAgain) {
    TempServer server;
    auto& store = server.store();
    const auto page = offline::itemPage({});
    // Each write takes the lowest number with no page file: 0 in an empty folder, then 1.
    const auto first = offline::writeNewPage(store, page);
    const auto second = offline::writeNewPage(store, page);
    ASSERT_TRUE(first.ok()) << first.message();
    ASSERT_TRUE(second.ok()) << second.message();
    EXPECT_EQ(first.value(), 0);
    EXPECT_EQ(second.value(), 1);
    // Every written file gets a CRLF appended after the page.
    EXPECT_EQ(server.read("HTML/objets-0.html"), page + "\r\n");
    EXPECT_EQ(server.read("HTML/objets-1.html"), page + "\r\n");

    // Deleting objets-0.html frees 0, so the next write reuses it rather than taking 2, and
    // objets-1.html is left untouched.
    fs::remove(server.root() / "HTML" / "objets-0.html");
    const auto third = offline::writeNewPage(store, "x");
    ASSERT_TRUE(third.ok()) << third.message();
    EXPECT_EQ(third.value(), 0);
    EXPECT_EQ(server.read("HTML/objets-0.html"), "x\r\n");
    EXPECT_EQ(server.read("HTML/objets-1.html"), page + "\r\n");
    EXPECT_EQ(offline::pageFileName(third.value()), "objets-0.html");
}

TEST(PageFiles, NumberingSkipsEverythingNamedLikeAPageInAnyCase) {
    TempServer server;
    // Taken names: OBJETS-0.HTML in another case, a folder named objets-1.html and objets-3.html;
    // objets-2.html.bak does not match and leaves 2 free.
    server.write("html/OBJETS-0.HTML", "keep 0");
    server.makeFolder("html/objets-1.html");
    server.write("html/objets-3.html", "keep 3");
    server.write("html/objets-2.html.bak", "");
#ifndef _WIN32
    // A link to nothing is no plain file, yet the name is taken.
    fs::create_symlink(server.root() / "nowhere", server.root() / "html" / "objets-2.html");
    // Outside Windows, the dangling link also takes 2, so 0 to 3 are all taken and 4 comes first;
    // on Windows, 2 stays free.
    constexpr std::int32_t kFirstFree = 4;
#else
    constexpr std::int32_t kFirstFree = 2;
#endif
    auto& store = server.store();
    EXPECT_EQ(offline::nextPageNumber(store), kFirstFree);
    const auto written = offline::writeNewPage(store, "page");
    ASSERT_TRUE(written.ok()) << written.message();
    // Pages already present keep their contents.
    EXPECT_EQ(server.read("html/OBJETS-0.HTML"), "keep 0");
    EXPECT_EQ(server.read("html/objets-3.html"), "keep 3");
    EXPECT_FALSE(server.existsSpelled("HTML")) << "the folder is found in any case";
    EXPECT_EQ(server.read("html/" + offline::pageFileName(written.value())), "page\r\n");
}

TEST(PageFiles, AFolderThatCannotBeCreatedIsReportedWithItsNameAndReason) {
    TempServer server;
    // A plain file named HTML blocks creation of the folder and must survive the failed export
    // unchanged.
    server.write("HTML", "a file where the folder should be");
    const auto written = offline::writeNewPage(server.store(), "page");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find("Impossible de créer le dossier"), std::string::npos) << written.message();
    // The message names the folder, followed by a closing guillemet, and gives the reason after "
    // : ".
    EXPECT_NE(written.message().find("HTML »"), std::string::npos) << written.message();
    EXPECT_NE(written.message().find(" : "), std::string::npos) << written.message();
    EXPECT_EQ(server.read("HTML"), "a file where the folder should be");
}

TEST(PageFiles, AMissingServerFolderIsReportedAndNothingIsWritten) {
    TempServer server;
    // A store whose root folder does not exist.
    ServerStore gone(server.root() / "missing" / "server");
    const auto written = offline::writeNewPage(gone, "page");
    ASSERT_FALSE(written.ok());
    EXPECT_NE(written.message().find("HTML"), std::string::npos) << written.message();
    // Neither the missing root nor any of its parents is created.
    EXPECT_FALSE(fs::exists(server.root() / "missing"));
}

// Four items in memory: 1 "Epee", 2 "Arc", 3 a potion, 4 "Epee longue".
offline::OfflineData fourItems() {
    offline::OfflineData data;
    // The items are placed at numbers 1 to 4 after setting the count and resetting; the same
    // numbers index recordsOf below.
    data.settings.counts[offline::RecordKind::Items] = 4;
    data.resetRecords();
    test::putLoaded(data, 1, exportItem(1, "Epee", "Courte."));
    test::putLoaded(data, 2, exportItem(1, "Arc", "Long."));
    test::putLoaded(data, 3, exportItem(6, "Potion", "Rend la vie."));
    test::putLoaded(data, 4, exportItem(2, "Epee longue", "Lourde."));
    return data;
}

std::vector<std::string> namesOf(const std::vector<ItemRecord>& items) {
    std::vector<std::string> names;
    // Nom comes back padded to its 20 stored characters, as the expected names show.
    for (const auto& item : items) names.push_back(item.Nom.str());
    return names;
}

TEST(ItemExport, SelectedRowsGiveTheirItemsInItemNumberOrder) {
    const auto data = fourItems();
    const auto all = offline::recordRowsOf(data, offline::RecordKind::Items);
    // Rows 3, 0 and 2 are items 4, 1 and 3; they come back in item-number order, and the repeated
    // row 0 gives its item only once.
    EXPECT_EQ(namesOf(offline::itemsOnRows(data, all, {3, 0, 2, 0})),
              (std::vector<std::string>{"Epee                ", "Potion              ", "Epee longue         "}));
    // An empty selection gives no items.
    EXPECT_TRUE(offline::itemsOnRows(data, all, {}).empty());
    // Rows beyond the list stand for no item.
    EXPECT_TRUE(offline::itemsOnRows(data, all, {-1, 4, 99}).empty());

    // Under a filter, rows map to the records they show.
    const auto epees = offline::recordRowsOf(data, offline::RecordKind::Items, "epee");
    // The "epee" filter leaves rows for "Epee" and "Epee longue", so row 1 is item 4.
    EXPECT_EQ(namesOf(offline::itemsOnRows(data, epees, {1})), std::vector<std::string>{"Epee longue         "});
}

TEST(ItemExport, ExportWritesThePageOfTheSelectedItems) {
    TempServer server;
    const auto data = fourItems();
    const auto rows = offline::recordRowsOf(data, offline::RecordKind::Items);
    // Rows 3 and 1 are items 4 and 2; the page lists items 2 then 4, written as objets-0.html in
    // the empty folder.
    const auto written = offline::exportItems(server.store(), data, rows, {3, 1});
    ASSERT_TRUE(written.ok()) << written.message();
    EXPECT_EQ(written.value(), 0);
    const std::vector<ItemRecord> expected{recordsOf<records::ItemRecord>(data)[2],
                                           recordsOf<records::ItemRecord>(data)[4]};
    EXPECT_EQ(server.read("HTML/objets-0.html"), offline::itemPage(expected) + "\r\n");
}

}  // namespace
}  // namespace vorkan
