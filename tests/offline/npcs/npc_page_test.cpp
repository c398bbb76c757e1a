/*
 * Checks the HTML page that lists NPCs. npcPage turns records into one table and names dropped
 * items through a callback. The export writes that page into the pnj series beside the item pages.
 * The sample NPCs are compared byte for byte with a stored page. The other tests pin down the
 * frame, the drop cell, page numbering, the removal of control bytes and the export of selected
 * rows from loaded data. Names are written as UTF-8 literals and stored as Windows-1252, as the
 * record files hold them.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "offline/data/html_pages.h"
#include "offline/data/record_kinds.h"
#include "offline/data/record_text.h"
#include "offline/items/export_samples.h"
#include "offline/loaded_record.h"
#include "offline/named_record.h"
#include "offline/npcs/npc_export.h"
#include "offline/npcs/npc_page.h"
#include "store/cp1252.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using records::NpcRecord;

// Item names as stored: padded to 20 characters, Windows-1252.
class ItemNames {
public:
    // Only items 3 and 7 have names; any other number gets an empty view.
    ItemNames() {
        add(3, "Épée rouillée");
        add(7, "Potion <vie>");
    }
    // The view points into names_, so it is valid only while this object lives. page() passes a
    // temporary, which lasts for the whole npcPage call.
    std::string_view operator()(std::int32_t number) const {
        const auto found = names_.find(number);
        return found == names_.end() ? std::string_view() : std::string_view(found->second);
    }

private:
    void add(std::int32_t number, std::string_view utf8) {
        auto bytes = utf8ToCp1252(utf8);
        // Padding to 20 bytes mirrors a stored name; the drop test below expects the page to leave
        // the padding out.
        bytes.resize(20, ' ');
        names_[number] = bytes;
    }
    std::map<std::int32_t, std::string> names_;
};

NpcRecord npc(std::string_view name, std::string_view speech) {
    NpcRecord record;
    record.Nom.assign(utf8ToCp1252(name));
    record.Dire.assign(utf8ToCp1252(speech));
    return record;
}

// A guard with two drops and a quick respawn, and a shopkeeper whose name and
// speech hold markup, with no drop and an immediate respawn.
std::vector<NpcRecord> sampleNpcs() {
    auto guard = npc("Garde de l'été", "Halte là !");
    guard.Comportement = 1;
    guard.Vie = 120;
    guard.Force = 15;
    guard.Defense = 8;
    guard.ExpDonne = 40;
    guard.Apparition = 30;
    // A drop slot is item, value and chance. Slot 0 drops item 3 at one in 20, and slot 4 drops
    // item 7 at one in 1.
    guard.Objets[0] = {3, 1, 20};
    guard.Objets[4] = {7, 2, 1};
    auto seller = npc(R"(<b>Marchand</b> & "fils")", "Bienvenue <chez> moi & ailleurs");
    seller.Comportement = 3;
    seller.Vie = -1;
    seller.Apparition = 0;
    return {guard, seller};
}

std::string page(const std::vector<NpcRecord>& npcs) {
    return offline::npcPage(npcs, ItemNames());
}

// npcPage returns the page without its final line break. Writing a page adds CRLF, so the stored
// sample ends with one.
TEST(NpcPage, SampleNpcsGiveTheExpectedPageByteForByte) {
    EXPECT_EQ(page(sampleNpcs()) + "\r\n", test::exportData("npc_page.html"));
}

TEST(NpcPage, HasTheItemPagesFrameAndCharacterSet) {
    // Even with no NPC, the page has its head, its character set and an empty captioned table.
    const auto text = page({});
    EXPECT_TRUE(text.starts_with("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>Liste des PNJ</title>"))
        << text;
    EXPECT_NE(text.find("<caption>PNJ</caption></table>\r\n</body>\r\n</html>\r\n"), std::string::npos) << text;
}

TEST(NpcPage, DropsListEachFilledSlotWithItsNameAndChance) {
    auto guard = sampleNpcs()[0];
    guard.Objets[9] = {99, 1, 5};  // an item beyond the list keeps its chance
    const auto text = page({guard});
    // Filled slots are listed in slot order, joined by <br>, each as name, colon and one in the
    // chance. The unknown item 99 leaves an empty name before its chance.
    EXPECT_NE(text.find("<td>\xC9p\xE9"
                        "e rouill\xE9"
                        "e : 1/20<br>Potion &lt;vie&gt; : 1/1<br> : 1/5</td>"),
              std::string::npos)
        << text;
    // 0xC3 begins the UTF-8 form of É and é, so its absence shows the names stayed in
    // Windows-1252.
    EXPECT_EQ(text.find("\xC3"), std::string::npos) << "no UTF-8 byte in the page";
}

TEST(NpcPages, GoToTheirOwnSeriesBesideTheItemPages) {
    test::TempServer server;
    // The item page is written first to show it does not advance the NPC numbering: the two NPC
    // pages still get 0 and 1.
    ASSERT_TRUE(offline::writeNewPage(server.store(), "objets", offline::kItemPages).ok());
    const auto first = offline::writeNewPage(server.store(), "pnj", offline::kNpcPages);
    const auto second = offline::writeNewPage(server.store(), "pnj", offline::kNpcPages);
    ASSERT_TRUE(first.ok()) << first.message();
    ASSERT_TRUE(second.ok()) << second.message();
    EXPECT_EQ(first.value(), 0);
    EXPECT_EQ(second.value(), 1);
    EXPECT_EQ(offline::pageFileName(1, offline::kNpcPages), "pnj-1.html");
    // Each page file holds the text it was given followed by CRLF.
    EXPECT_EQ(server.read("HTML/objets-0.html"), "objets\r\n");
    EXPECT_EQ(server.read("HTML/pnj-1.html"), "pnj\r\n");
}

// Texts a file may hold that a page must not: NUL bytes of a text never
// written, a tab, a line break, DEL and a byte Windows-1252 leaves undefined.
TEST(NpcPage, HoldsNoControlCharacter) {
    auto wolf = npc("Loup\tgris", "");
    // Each offending byte becomes one space. The tab in the name becomes one space. In the speech,
    // CR and LF give two spaces after Grrr, and DEL with the undefined byte gives two before the
    // exclamation mark.
    wolf.Dire.assign("Grrr\r\nOuaf\x7F\x81!");
    auto mute = npc("Muet", "");
    // A default text is one never written, and it must show as an empty cell.
    mute.Dire = {};
    auto text = page({wolf, mute});
    EXPECT_NE(text.find("<td>Loup gris"), std::string::npos) << text;
    EXPECT_NE(text.find("<td>Grrr  Ouaf  !"), std::string::npos) << text;
    EXPECT_NE(text.find("<td></td>"), std::string::npos) << "a text never written shows as nothing";
    // The page's own CRLF line ends are removed first, so the scan finds only bytes that came from
    // the records. After each erase, the search resumes at the same position because the following
    // bytes shifted there.
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", end)) text.erase(end, 2);
    for (const char c : text) EXPECT_FALSE(offline::isControlByte(c)) << int(static_cast<unsigned char>(c));
}

TEST(NpcExport, WritesTheNpcsOnTheSelectedRowsWithTheirDropsNames) {
    test::TempServer server;
    offline::OfflineData data;
    data.settings.counts[offline::RecordKind::Items] = 3;
    data.settings.counts[offline::RecordKind::Npcs] = 4;
    // resetRecords builds the record lists from the counts set just above before any record is put
    // in.
    data.resetRecords();
    test::putLoaded(data, 3, test::exportItem(4, "Casque", ""));
    const auto npcs = sampleNpcs();
    test::putLoaded(data, 1, npcs[0]);
    test::putLoaded(data, 2, npcs[1]);
    // NPC 3 has no file, as the load names it; NPC 4's file holds a blank NPC.
    offline::recordsOf<NpcRecord>(data).setAbsent(test::named<NpcRecord>("NPC inexistant"));
    test::putLoaded(data, 4, test::named<NpcRecord>(""));
    const auto rows = offline::recordRowsOf(data, offline::RecordKind::Npcs);

    // The selected rows come out of order and with a repeat, yet the page holds the guard before
    // the shopkeeper, each once, and nothing of NPC 3's placeholder.
    const auto written = offline::exportNpcs(server.store(), data, rows, {3, 1, 0, 2, 1});
    ASSERT_TRUE(written.ok()) << written.message();
    EXPECT_EQ(written.value(), 0);
    const auto text = server.read("HTML/pnj-0.html");
    EXPECT_LT(text.find("Garde de l"), text.find("Marchand"));
    // The guard's slot 0 names item 3, Casque, from the loaded items. Its slot 4 names item 7,
    // beyond the three items, so only its chance shows.
    EXPECT_NE(text.find("<td>Casque : 1/20<br> : 1/1</td>"), std::string::npos) << text;
    EXPECT_EQ(text.find("inexistant"), std::string::npos) << text;
    // The exported file equals the page built from the two sample NPCs alone, with item names
    // taken from the data, plus the final CRLF.
    EXPECT_EQ(text, offline::npcPage(npcs, [&data](std::int32_t n) { return offline::itemName(data, n); }) + "\r\n");
}

}  // namespace
}  // namespace vorkan
