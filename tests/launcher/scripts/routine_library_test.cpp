/*
 * Checks the routine library: the fixed menu routines, the script packages that packageOf builds
 * from them for a site address, and the transformation package built from panel values. The server
 * matches scripts byte for byte, so tests split package texts into CRLF lines with linesOf and
 * check exact lines, counts, breaks and trailing spaces. Parameterised suites cover how the Hasard
 * banner frames site addresses of different lengths and how transformation values are inserted
 * exactly as typed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "launcher/scripts/routine_library.h"
#include "support/case_name.h"

namespace vorkan::scripts {
namespace {

// Splits only on "\r\n", so a lone "\n" stays inside a line. The text after the last break is
// always pushed: "a\r\nb\r\n" gives {"a", "b", ""}, and empty text gives one empty line.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (auto end = text.find("\r\n"); end != std::string::npos; end = text.find("\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// Dereferences findRoutine's result without a check, so the entry must be one of fixedRoutines.
// The default site only matters to the Hasard routine, which prints it in its banner.
ScriptPackage package(std::string_view entry, std::string_view site = "https://site.test/") {
    return packageOf(*findRoutine(entry), site);
}

TEST(RoutineLibrary, OffersTheEightFixedRoutinesInMenuOrder) {
    std::vector<std::string> entries;
    for (const auto& routine : fixedRoutines()) entries.emplace_back(routine.entry);
    EXPECT_EQ(entries, (std::vector<std::string>{"Questsub", "spatio", "blkguildlvl", "probjet", "dnitem", "rprbug",
                                                 "st", "désgam"}));
    // "transfo" is built from panel values by transformationPackage and is not one of the fixed
    // routines, so the lookup finds nothing.
    EXPECT_EQ(findRoutine("transfo"), nullptr);
}

TEST(RoutineLibrary, OnlyTheCommandRoutinesLeaveTheTargetFileBoxShown) {
    for (const auto& routine : fixedRoutines()) {
        // A Commandes target and the help path in text3 go together. Such a routine leaves the
        // file box shown and carries the help path; every other routine hides the box and has some
        // other text3.
        const bool commands = routine.package.fichier == "Commandes";
        EXPECT_EQ(routine.hidesFichier, !commands) << routine.entry;
        EXPECT_EQ(routine.package.text3 == "\\Scripts\\Aide\\Vorkan-Editeur.txt", commands) << routine.entry;
    }
}

TEST(RoutineLibrary, EveryBlockStartsOnTheLineAfterItsMarker) {
    for (const auto& routine : fixedRoutines()) {
        // A block is inserted right after the marker text, not after the marker's line break. Its
        // leading CRLF is what starts its first line on a fresh line.
        EXPECT_EQ(routine.package.commandes.substr(0, 2), "\r\n") << routine.entry;
    }
}

TEST(RoutineLibrary, PlayerJumpIsFourSectionsOfSeventyNineLines) {
    const auto sub = package("st").text1;
    const auto lines = linesOf(sub);
    ASSERT_EQ(lines.size(), 79u);
    EXPECT_EQ(lines.front(), "' scrooling map");
    EXPECT_EQ(lines.back(), "End Sub");
    // Section headers sit at indexes 2, 21 and 59, and index 60 is the first condition of the
    // rightward jump.
    EXPECT_EQ(lines[2], "'sauter en haut");
    EXPECT_EQ(lines[21], "' sauter bas");
    EXPECT_EQ(lines[59], "'sauter droite");
    EXPECT_EQ(lines[60], "If GetPlayerX(index) <= 30-jump and GetPlayerDir(index) = 3 Then");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "Call SetPlayerX(index, GetPlayerX(index)+jump)"), 4);
    // Unlike the other routines, which keep trailing spaces, no line of this routine ends in a
    // space.
    EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& l) { return l.ends_with(' '); }));
}

TEST(RoutineLibrary, KeepsTheTextsSpacesAndLineBreaksAsTheServerExpects) {
    const auto quest = linesOf(package("Questsub").text1);
    EXPECT_EQ(quest.front(), "' ************** ");
    // Lines that begin with one space keep it; the server text is indented this way and must not
    // be trimmed.
    EXPECT_EQ(std::count(quest.begin(), quest.end(), " If SLOTCHECK = 0 Then"), 1);
    EXPECT_EQ(std::count(quest.begin(), quest.end(), " End If"), 1);
    EXPECT_TRUE(package("Questsub").commandes.starts_with("\r\n\r\n' creer le fichier des quetes\r\n"));
    EXPECT_TRUE(package("Questsub").commandes.ends_with("loop\r\n"));
    EXPECT_TRUE(package("spatio").commandes.ends_with("Exit Sub"));
    // Exit Sub keeps its trailing space and is followed by exactly three breaks before the next
    // Case.
    EXPECT_NE(package("spatio").commandes.find("Exit Sub \r\n\r\n\r\nCase \"/portail\"\r\n"), std::string::npos);
    EXPECT_TRUE(package("blkguildlvl").text1.ends_with("End If \r\nEnd Sub\r\n"));
    EXPECT_TRUE(package("probjet").text1.ends_with("End Sub "));
    EXPECT_TRUE(package("rprbug").commandes.ends_with("Exit Sub\r\nEnd If\r\n"));
    // This block is a single comment line with no trailing break.
    EXPECT_EQ(package("probjet").commandes, "\r\n'Script prende un item");
    EXPECT_EQ(package("Questsub").text1.find("quête !."), std::string::npos);  // no UTF-8 in the scripts
    // The accented letter is stored as one byte, not in its UTF-8 form.
    EXPECT_NE(package("Questsub").text1.find("qu\xEAte !."), std::string::npos);
}

using vorkan::test::operator<<;  // cases print as their `what`

// site is passed to packageOf; line is the expected banner line at index 6.
struct BannerCase {
    std::string what;
    std::string site;
    std::string line;
};

class HasardBanner : public ::testing::TestWithParam<BannerCase> {};

TEST_P(HasardBanner, IsFramedAndNamesTheSite) {
    const auto lines = linesOf(package("désgam", GetParam().site).text1);
    ASSERT_GT(lines.size(), 9u);
    EXPECT_EQ(lines[0], "Sub Hasard(index)");
    for (int i = 1; i <= 8; ++i) {
        // Index 6 holds the site and is exempt from the 30-character width, because a site too
        // long for the frame widens that line instead.
        if (i != 6) {
            EXPECT_EQ(lines[i].size(), 30u) << lines[i];
        }
        EXPECT_TRUE(lines[i].starts_with("'*") && lines[i].ends_with("*")) << lines[i];
    }
    EXPECT_EQ(lines[3], "'*       SUB de Hasard       *");
    EXPECT_EQ(lines[6], GetParam().line);
    EXPECT_EQ(lines[9], "Dim DES1");
    EXPECT_EQ(lines.back(), "End Sub");
}

INSTANTIATE_TEST_SUITE_P(
    Sites, HasardBanner,
    ::testing::Values(BannerCase{"no address", "", "'*       Moteur Tessar       *"},
                      BannerCase{"short address", "www.site.test", "'*       www.site.test       *"},
                      BannerCase{"odd room", "site.test/", "'*        site.test/         *"},
                      BannerCase{"fills the frame", "https://www.exemple.test/", "'* https://www.exemple.test/ *"},
                      BannerCase{"wider than the frame", "https://forum.exemple.test/index",
                                 "'* https://forum.exemple.test/index *"}),
    test::CaseName{});

TEST(RoutineLibrary, OnlyTheHasardBannerTakesTheSite) {
    for (const auto& routine : fixedRoutines()) {
        const auto with = packageOf(routine, "https://site.test/");
        const auto without = packageOf(routine, "");
        // Only désgam depends on the site; for every other routine, the packages built with and
        // without a site compare equal.
        EXPECT_EQ(with == without, routine.entry != "désgam") << routine.entry;
        // The @SITE@ placeholder never survives into text1, whichever routine is used.
        EXPECT_EQ(with.text1.find("@SITE@"), std::string::npos) << routine.entry;
    }
}

// ---- the transformation ----

struct TransformationCase {
    std::string what;
    TransformationValues values;
    // Expected at index 2, after the two empty strings that the leading breaks produce.
    std::string firstLine;
    // Expected at index 6, the first of the four stat lines.
    std::string strengthLine;
};

class Transformation : public ::testing::TestWithParam<TransformationCase> {};

// Starts from default TransformationValues, so every other field keeps its default, such as the
// command "transfo1" and force "0".
TransformationValues withForce(std::string force) {
    TransformationValues values;
    values.force = std::move(force);
    return values;
}
TransformationValues withCommande(std::string commande) {
    TransformationValues values;
    values.commande = std::move(commande);
    return values;
}

TEST_P(Transformation, InsertsThePanelValuesAsTyped) {
    const auto package = transformationPackage(GetParam().values);
    const auto lines = linesOf(package.commandes);
    ASSERT_EQ(lines.size(), 18u);  // two leading breaks, fifteen lines, one trailing break
    EXPECT_EQ(lines[0], "");
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines[2], GetParam().firstLine);
    EXPECT_EQ(lines[6], GetParam().strengthLine);
    EXPECT_EQ(lines[17], "");
    // com is a fixed help sentence ending in "/" followed by the command as typed, so a typed
    // leading slash gives "//".
    EXPECT_EQ(package.com, "lorsque vous etes a un endroit dans le jeu et que vous voulez vous transformez , tapez /" +
                               GetParam().values.commande);
}

// Values are not checked. An empty force leaves "+ )", and "/loup" becomes "//loup" in the Case
// line.
INSTANTIATE_TEST_SUITE_P(Scripts, Transformation,
                         ::testing::Values(TransformationCase{"initial values",
                                                              {},
                                                              "Case \"/transfo1\"",
                                                              "Call SetPlayerSTR(Index, GetPlayerSTR(Index) + 0)"},
                                           TransformationCase{"empty force", withForce(""), "Case \"/transfo1\"",
                                                              "Call SetPlayerSTR(Index, GetPlayerSTR(Index) + )"},
                                           TransformationCase{"leading slash", withCommande("/loup"), "Case \"//loup\"",
                                                              "Call SetPlayerSTR(Index, GetPlayerSTR(Index) + 0)"}),
                         test::CaseName());

TEST(Transformation, PutsEachValueInItsPlace) {
    // Distinct values make each field's place visible. The braced order is command, then the
    // required class, sprite and level, then the strength, defence, magic and speed bonuses, then
    // the new class and sprite.
    TransformationValues v{"dragon", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    const auto package = transformationPackage(v);
    EXPECT_EQ(package.commandes,
              "\r\n\r\nCase \"/dragon\"\r\n"
              "If GetPlayerClass(index) = 1 Then\r\n"
              "If GetPlayerSprite(Index) = 2 Then\r\n"
              "If GetPlayerLevel(index) => 3 then\r\n"
              "Call SetPlayerSTR(Index, GetPlayerSTR(Index) + 4)\r\n"
              "Call SetPlayerDEF(Index, GetPlayerDEF(Index) + 5)\r\n"
              "Call SetPlayerMAGI(Index, GetPlayerMAGI(Index) + 6)\r\n"
              "Call SetPlayerSPEED(Index, GetPlayerSPEED(Index) + 7)\r\n"
              "Call SetPlayerClass(index, 8)\r\n"
              "Call SetPlayerSprite(index, 9)\r\n"
              "Call SendPlayerData(index)\r\n"
              "Call PlayerMsg(Index, \"Transformation!\", 0)\r\n"
              "End If\r\nEnd If\r\nEnd If\r\n");
    // The transformation always targets Commandes, under a fixed name and label.
    EXPECT_EQ(package.text2, "'Script de trasnformation");
    EXPECT_EQ(package.nom, "Transformation");
    EXPECT_EQ(package.fichier, "Commandes");
}

}  // namespace
}  // namespace vorkan::scripts
