/*
 * Tests addScript, which places a package's commandes after a marker in a script file under
 * Scripts, adds an include line to main.txt and may write an include file and a notice under
 * Scripts/Aide. Results are compared byte for byte with expected trees in the test data.
 * insertAfterMarker is tested on its own for exact, case-sensitive matching of the first marker.
 * Other tests cover repeated adds, a typed fichier, a missing main script, refusals that must
 * leave every file as it was, and write failures reported by name. Each test builds its own
 * TempServer, usually seeded by writeScriptFixture.
 */
#include <gtest/gtest.h>

#include "demo_server.h"
#include "launcher/scripts/routine_library.h"
#include "launcher/scripts/script_insertion.h"
#include "script_files.h"
#include "support/case_name.h"

namespace vorkan::scripts {
namespace {

using test::scriptData;
using test::TempServer;
using test::treeOf;

// The marker that blocks go after in Commandes.txt. Only this exact letter case counts, as
// kCommandesWithoutMarker shows.
const std::string kLcase = "'##########BALISE LCASE########";

// EXPECT_NE records an unknown entry without aborting, and an empty package is returned so the
// test can go on to fail on its own checks.
ScriptPackage routine(std::string_view entry) {
    const auto* found = findRoutine(entry);
    EXPECT_NE(found, nullptr) << entry;
    return found ? packageOf(*found, "www.tessar-engine.example") : ScriptPackage{};
}

// ---- every routine, added to the fixture's scripts ----

using vorkan::test::operator<<;  // cases print as their `what`

struct RoutineCase {
    std::string what;      // menu entry, also the name of the expected tree
    std::string dataName;  // folder under tests/data/scripts
};

class EveryRoutine : public ::testing::TestWithParam<RoutineCase> {};

TEST_P(EveryRoutine, LeavesExactlyTheExpectedScripts) {
    TempServer server;
    test::writeScriptFixture(server);
    const auto& param = GetParam();
    // "transfo" is not a fixed routine, so its package is built from default panel values.
    const auto package = param.what == "transfo" ? transformationPackage({}) : routine(param.what);

    const auto added = addScript(server.store(), package);

    ASSERT_TRUE(added.ok()) << added.message();
    const auto expected = treeOf(scriptData(param.dataName));
    const auto actual = treeOf(server.root());
    // Comparing the sizes first and then every expected name means any extra, missing or differing
    // file fails the case.
    ASSERT_EQ(actual.size(), expected.size());
    for (const auto& [name, bytes] : expected) {
        ASSERT_TRUE(actual.count(name)) << name;
        EXPECT_EQ(actual.at(name), bytes) << name;
    }
}

// The expected tree for désgam is stored under a folder name without the accent.
INSTANTIATE_TEST_SUITE_P(Scripts, EveryRoutine,
                         ::testing::Values(RoutineCase{"Questsub", "Questsub"}, RoutineCase{"spatio", "spatio"},
                                           RoutineCase{"blkguildlvl", "blkguildlvl"}, RoutineCase{"probjet", "probjet"},
                                           RoutineCase{"dnitem", "dnitem"}, RoutineCase{"rprbug", "rprbug"},
                                           RoutineCase{"st", "st"}, RoutineCase{"désgam", "desgam"},
                                           RoutineCase{"transfo", "transfo"}),
                         test::CaseName());

TEST(AddScript, EveryRoutineInstallsIntoTheDemoServer) {
    TempServer server;
    ASSERT_TRUE(demo::writeDemoServer(server.store()).ok());
    std::vector<ScriptPackage> packages;
    // An empty site is used here, so désgam gets its banner default.
    for (const auto& routine : fixedRoutines()) packages.push_back(packageOf(routine, ""));
    packages.push_back(transformationPackage({}));

    for (const auto& package : packages) {
        const auto added = addScript(server.store(), package);
        EXPECT_TRUE(added.ok()) << package.nom << ": " << added.message();
    }
    // Only the transformation line remains after every add, so a later add replaces the notice's
    // content rather than appending to it.
    EXPECT_EQ(server.read("Scripts/Aide/Vorkan-Editeur.txt"), "Vous avez ajout\xE9 le script de transformations\r\n");
}

// ---- the insertion itself ----

struct InsertCase {
    std::string what;
    std::string content;
    std::string marker;
    bool found;
    std::string after;
};

class InsertAfterMarker : public ::testing::TestWithParam<InsertCase> {};

TEST_P(InsertAfterMarker, PutsTheBlockRightAfterTheFirstExactMarker) {
    auto content = GetParam().content;
    // The block goes right after the marker's last byte, not at the end of its line. In the
    // "longer line" case, "End Subs" becomes "End Sub", the block, then "s". Without a match the
    // function returns false and leaves content unchanged.
    EXPECT_EQ(insertAfterMarker(content, GetParam().marker, "\r\n+"), GetParam().found);
    EXPECT_EQ(content, GetParam().after);
}

// Matching is bytewise and exact. Only the first marker is used, a marker in another case is not
// found, a marker at the end of the file gets the block appended, and single-byte accents before
// the marker are ordinary bytes.
INSTANTIATE_TEST_SUITE_P(
    Scripts, InsertAfterMarker,
    ::testing::Values(
        InsertCase{"only the first of two markers", "a\r\nM\r\nb\r\nM\r\n", "M", true, "a\r\nM\r\n+\r\nb\r\nM\r\n"},
        InsertCase{"marker in other letter case", "'balise lcase\r\n", "'BALISE LCASE", false, "'balise lcase\r\n"},
        InsertCase{"marker inside a longer line", "x End Subs\r\n", "End Sub", true, "x End Sub\r\n+s\r\n"},
        InsertCase{"marker ends the file", "a\r\nM", "M", true, "a\r\nM\r\n+"},
        InsertCase{"no marker", "abc", "M", false, "abc"},
        InsertCase{"accented bytes count as one", "\xE9t\xE9M!", "M", true, "\xE9t\xE9M\r\n+!"}),
    test::CaseName());

// ---- repeated and user-edited adds ----

TEST(AddScript, SamePackageTwiceAddsTheIncludeLineTwiceAndRewritesTheIncludeFile) {
    TempServer server;
    test::writeScriptFixture(server);
    const auto block = routine("blkguildlvl");
    ASSERT_TRUE(addScript(server.store(), block).ok());
    ASSERT_TRUE(addScript(server.store(), block).ok());

    // The include file Block.txt holds the same bytes after two adds as after one. main.txt gains
    // a second identical include line, so no existing include is looked for.
    const auto once = treeOf(scriptData("blkguildlvl"));
    EXPECT_EQ(server.read("Scripts/Block.txt"), once.at("Scripts/Block.txt"));
    EXPECT_EQ(server.read("Scripts/main.txt"), once.at("Scripts/main.txt") + "#include <Block.txt>\r\n");
}

TEST(AddScript, TwoTransformationsPutTheNewestFirst) {
    TempServer server;
    test::writeScriptFixture(server);
    TransformationValues first, second;
    first.commande = "loup";
    second.commande = "ours";
    ASSERT_TRUE(addScript(server.store(), transformationPackage(first)).ok());
    ASSERT_TRUE(addScript(server.store(), transformationPackage(second)).ok());

    const auto commandes = server.read("Scripts/Commandes.txt");
    const auto marker = commandes.find(kLcase);
    const auto ours = commandes.find("Case \"/ours\"");
    const auto loup = commandes.find("Case \"/loup\"");
    // Each add goes right after the marker text, so the newest block comes first. The 4 bytes are
    // the block's two leading CRLFs; the marker line's own break now follows the block.
    EXPECT_EQ(ours, marker + kLcase.size() + 4);
    EXPECT_LT(ours, loup);
    EXPECT_EQ(server.read("Scripts/Aide/Vorkan-Editeur.txt"), "Vous avez ajout\xE9 le script de transformations\r\n");
}

TEST(AddScript, HonoursAFichierTheUserTypedInAnyLetterCase) {
    TempServer server;
    test::writeScriptFixture(server);
    // The typed "Autres" differs in letter case from autres.txt, yet names that file.
    server.write("Scripts/autres.txt", "Sub Autres(Index)\r\n" + kLcase + "\r\nEnd Sub\r\n");
    auto package = routine("spatio");
    package.fichier = "Autres";

    ASSERT_TRUE(addScript(server.store(), package).ok());

    EXPECT_EQ(server.read("Scripts/autres.txt"),
              "Sub Autres(Index)\r\n" + kLcase + std::string(package.commandes) + "\r\nEnd Sub\r\n");
    // Commandes.txt keeps its fixture bytes, so only the typed target is edited.
    EXPECT_EQ(server.read("Scripts/Commandes.txt"), treeOf(scriptData("fixture")).at("Scripts/Commandes.txt"));
}

TEST(AddScript, CreatesAMissingMainScriptWithItsOneLine) {
    TempServer server;
    test::writeScriptFixture(server);
    std::filesystem::remove(server.root() / "Scripts" / "main.txt");

    ASSERT_TRUE(addScript(server.store(), routine("st")).ok());

    // A missing main.txt is created holding only the include line for this routine's include file.
    EXPECT_EQ(server.read("Scripts/main.txt"), "#include <Saut.txt>\r\n");
}

#ifndef _WIN32
// Hidden files (a leading dot here, an attribute on Windows) are left out of
// file searches, but a script that exists is read and kept, never replaced.
TEST(AddScript, AHiddenScriptIsAddedToNotReplaced) {
    TempServer server;
    test::writeScriptFixture(server);
    const auto commandes = server.read("Scripts/Commandes.txt");
    server.write("Scripts/.Commandes.txt", commandes);
    auto package = routine("spatio");
    package.fichier = ".Commandes";

    ASSERT_TRUE(addScript(server.store(), package).ok());

    auto expected = commandes;
    // The expected text comes from insertAfterMarker on the old content, so the hidden file must
    // be edited in place and not rewritten from scratch.
    ASSERT_TRUE(insertAfterMarker(expected, package.balise, package.commandes));
    EXPECT_EQ(server.read("Scripts/.Commandes.txt"), expected);
}
#endif

TEST(AddScript, RefusalNamesEveryRefusedCharacter) {
    // Whichever character is refused, the message lists all nine refused characters and also "..".
    for (const char refused : std::string("\\/:*?\"<>|")) {
        const auto problem = fichierProblem(std::string("Comm") + refused);
        EXPECT_NE(problem.find("n'est pas accepté"), std::string::npos) << refused;
        for (const char named : std::string("\\/:*?\"<>|")) {
            EXPECT_NE(problem.find(std::string("« ") + named + " »"), std::string::npos) << refused << " " << named;
        }
        EXPECT_NE(problem.find("« .. »"), std::string::npos);
    }
}

TEST(AddScript, ConfirmationNamesTheRoutine) {
    // The confirmation begins with a space and uses single-byte accents, unlike the UTF-8 refusal
    // texts.
    EXPECT_EQ(confirmationMessage(routine("désgam")), " Script De jeu de d\xE9s bien ajout\xE9");
}

// ---- refused adds touch nothing ----

struct RefusedCase {
    std::string what;
    std::string fichier;    // empty: the routine's own
    std::string commandes;  // replaces Scripts/Commandes.txt; empty: removes it
    bool removeScriptsFolder;
    std::string messagePart;  // UTF-8
};

class RefusedAdd : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAdd, LeavesEveryFileUntouchedAndSaysWhy) {
    TempServer server;
    test::writeScriptFixture(server);
    const auto& param = GetParam();
    // An empty commandes means the target script is deleted rather than written empty.
    if (param.commandes.empty()) {
        std::filesystem::remove(server.root() / "Scripts" / "Commandes.txt");
    } else {
        server.write("Scripts/Commandes.txt", param.commandes);
    }
    if (param.removeScriptsFolder) {
        std::filesystem::remove_all(server.root() / "Scripts");
        server.write("readme.txt", "x");
    }
    auto package = routine("spatio");
    if (!param.fichier.empty()) package.fichier = param.fichier;
    // The tree is taken before the add; a refused add must leave every file byte for byte as it
    // was.
    const auto before = treeOf(server.root());

    const auto added = addScript(server.store(), package);

    EXPECT_FALSE(added.ok());
    EXPECT_NE(added.message().find(param.messagePart), std::string::npos) << added.message();
    EXPECT_EQ(treeOf(server.root()), before);
}

// Holds the marker only in lower case; matching is case-sensitive, so the marker counts as
// missing.
const std::string kCommandesWithoutMarker = "Sub Commandes(Index)\r\n'##########balise lcase########\r\nEnd Sub\r\n";

// " " passes the character check but names no existing script, so it is refused as not found. The
// path-like names are refused for "..", separators, ":" or "*".
INSTANTIATE_TEST_SUITE_P(
    Scripts, RefusedAdd,
    ::testing::Values(RefusedCase{"marker missing", "", kCommandesWithoutMarker, false, "ne contient pas la balise"},
                      RefusedCase{"target missing", "", "", false, "Commandes.txt » est introuvable"},
                      RefusedCase{"Scripts folder missing", "", "x", true, "dossier Scripts est introuvable"},
                      RefusedCase{"fichier going up", "..\\Commandes", "x", false, "n'est pas accepté"},
                      RefusedCase{"fichier with a slash", "Aide/Vorkan-Editeur", "x", false, "n'est pas accepté"},
                      RefusedCase{"fichier with a backslash", "Aide\\notes", "x", false, "n'est pas accepté"},
                      RefusedCase{"fichier with a drive", "C:Commandes", "x", false, "n'est pas accepté"},
                      RefusedCase{"fichier with a wildcard", "Comm*", "x", false, "n'est pas accepté"},
                      RefusedCase{"fichier with two dots", "..", "x", false, "n'est pas accepté"},
                      RefusedCase{"fichier naming no script", " ", "x", false, "introuvable"}),
    test::CaseName());

TEST(AddScript, RefusesAnEmptyFichier) {
    TempServer server;
    test::writeScriptFixture(server);
    auto package = routine("spatio");
    package.fichier.clear();
    const auto before = treeOf(server.root());

    const auto added = addScript(server.store(), package);

    EXPECT_FALSE(added.ok());
    // An empty fichier gets its own exact message instead of a not-found message.
    EXPECT_EQ(added.message(), "Indiquez le nom du fichier de script où ajouter le code.");
    EXPECT_EQ(treeOf(server.root()), before);
}

// ---- refused writes are reported ----

TEST(AddScript, ReportsAMainScriptThatCannotBeWrittenAndStopsThere) {
    TempServer server;
    test::writeScriptFixture(server);
    std::filesystem::remove(server.root() / "Scripts" / "main.txt");
    // A folder standing at main.txt makes writing that file fail.
    server.makeFolder("Scripts/main.txt");

    const auto added = addScript(server.store(), routine("spatio"));

    EXPECT_FALSE(added.ok());
    EXPECT_NE(added.message().find("main.txt"), std::string::npos) << added.message();
    // Commandes.txt keeps its fixture bytes, so the failed main.txt write ends the add before the
    // target script changes.
    EXPECT_EQ(server.read("Scripts/Commandes.txt"), treeOf(scriptData("fixture")).at("Scripts/Commandes.txt"));
}

TEST(AddScript, ReportsANoticeFolderThatCannotBeCreated) {
    TempServer server;
    test::writeScriptFixture(server);
    // A file named Aide stops the notice folder from being created.
    server.write("Scripts/Aide", "a file where the folder should be");
    const auto before = treeOf(server.root());

    const auto added = addScript(server.store(), routine("rprbug"));

    EXPECT_FALSE(added.ok());
    EXPECT_NE(added.message().find("Aide"), std::string::npos) << added.message();
    EXPECT_NE(added.message().find("n'a pas été ajouté"), std::string::npos) << added.message();
    // The whole tree is unchanged, so no other file is written when the notice folder cannot be
    // made.
    EXPECT_EQ(treeOf(server.root()), before);
}

}  // namespace
}  // namespace vorkan::scripts
