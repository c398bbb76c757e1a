/*
 * Checks the HTML list of spells. spellPage builds the page text from spell records and a
 * class-name function, and its output is compared byte for byte with a stored sample. exportSpells
 * writes the selected loaded spells to a page in the server's HTML folder, taking class names from
 * its Classes folder.
 */
#include <gtest/gtest.h>

#include <vector>

#include "offline/data/html_pages.h"
#include "offline/data/record_kinds.h"
#include "offline/items/export_samples.h"
#include "offline/loaded_record.h"
#include "offline/named_record.h"
#include "offline/spells/spell_export.h"
#include "offline/spells/spell_page.h"
#include "store/cp1252.h"
#include "support/temp_server.h"

namespace vorkan {
namespace {

using records::SpellRecord;

SpellRecord spell(std::string_view name, std::int32_t type, std::int32_t classReq) {
    SpellRecord record;
    // Names are stored in Windows-1252, so the UTF-8 literal is converted first.
    record.Nom.assign(utf8ToCp1252(name));
    record.Type = type;
    record.ClassReq = classReq;
    record.NivReq = 12;
    record.CoutMP = 30;
    record.Portee = 4;
    record.Temps = 40;
    record.Cycle = 2;
    record.Son = 5;
    return record;
}

// A heal for any class, and a spell of class 0 whose name holds markup.
std::vector<SpellRecord> sampleSpells() {
    // The second name holds characters that HTML must escape; it is of class 1.
    return {spell("Guérison", 1, 0), spell(R"(<Feu> & "glace")", 4, 1)};
}

std::string className(std::int32_t classReq) {
    if (classReq == 0) return "Aucune";
    return utf8ToCp1252("Mage élémentaire");
}

TEST(SpellPage, SampleSpellsGiveTheExpectedPageByteForByte) {
    // The stored sample ends with one more CRLF than spellPage returns.
    EXPECT_EQ(offline::spellPage(sampleSpells(), className) + "\r\n", test::exportData("spell_page.html"));
}

TEST(SpellPage, HasTheItemPagesFrameAndItsOwnTitle) {
    const auto text = offline::spellPage({}, className);
    EXPECT_TRUE(
        text.starts_with("<html>\r\n<head>\r\n<meta charset=\"windows-1252\">\r\n<title>Liste des sorts</title>"))
        << text;
    EXPECT_NE(text.find("<caption>Sorts</caption></table>\r\n</body>\r\n</html>\r\n"), std::string::npos) << text;
}

TEST(SpellExport, WritesTheSpellsWithTheirClassNamesFromTheServerFolder) {
    test::TempServer server;
    server.write("Classes/class0.ini", "[CLASS]\r\nName=Guerrier\r\n");
    offline::OfflineData data;
    // Four spells: 1 and 2 loaded, 3 absent, 4 loaded with a blank name; rows 0 to 3 select all
    // four.
    data.settings.counts[offline::RecordKind::Spells] = 4;
    data.resetRecords();
    const auto spells = sampleSpells();
    test::putLoaded(data, 1, spells[0]);
    test::putLoaded(data, 2, spells[1]);
    // Spell 3 has no file, as the load names it; spell 4's file holds a blank spell.
    offline::recordsOf<SpellRecord>(data).setAbsent(test::named<SpellRecord>("Sort inexistant"));
    test::putLoaded(data, 4, test::named<SpellRecord>(""));
    const auto rows = offline::recordRowsOf(data, offline::RecordKind::Spells);

    ASSERT_TRUE(offline::writeNewPage(server.store(), "x", offline::kSpellPages).ok());
    const auto written = offline::exportSpells(server.store(), data, rows, {0, 1, 2, 3});
    ASSERT_TRUE(written.ok()) << written.message();
    EXPECT_EQ(written.value(), 1);
    const auto text = server.read("HTML/sorts-1.html");
    // Type 1 reads Soin and requirement 0 reads Aucune; requirement 1 takes the name in
    // class0.ini, Guerrier.
    EXPECT_NE(text.find("<td>Soin</td>\r\n<td>Aucune</td>"), std::string::npos) << text;
    EXPECT_NE(text.find("<td>Guerrier</td>"), std::string::npos) << text;
    // Neither the absent nor the blank spell is written, though all four rows were asked for: no
    // "inexistant" name and no Magic0.wav sound appear.
    EXPECT_EQ(text.find("inexistant"), std::string::npos) << text;
    EXPECT_EQ(text.find("Magic0.wav"), std::string::npos) << text;
}

}  // namespace
}  // namespace vorkan
