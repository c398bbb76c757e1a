/*
 * Tests drive the check's command-line entry with argument lists against a temporary server folder
 * and compare the exit code and the exact French text of standard output and standard error. Every
 * case except the last goes through run, which hands the arguments and the server root to
 * runCommandLine and collects both texts from string streams. The cases cover help and unknown
 * options, a missing Data.ini, a clean server against one broken reference, damaged folders that
 * must become report lines, INI files too long to read, and a standard output that refuses every
 * write.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "art/bitmap.h"
#include "offline/check/command_line.h"
#include "offline/records/record_file.h"
#include "support/temp_server.h"

namespace vorkan::offline::check {
namespace {

// Holds what one call produced; run always overwrites code, so the -1 default only stays in a Run
// built without it.
struct Run {
    int code = -1;
    std::string out;
    std::string err;
};

// Fresh streams for each call keep one run's text out of the next; the server is used only for its
// root folder.
Run run(const test::TempServer& server, std::vector<std::string> arguments) {
    std::ostringstream out;
    std::ostringstream err;
    Run result;
    result.code = runCommandLine(arguments, server.root(), out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

TEST(CheckCommandLine, HelpAndWrongUsage) {
    test::TempServer server;
    const auto help = run(server, {"--aide"});
    EXPECT_EQ(help.code, kExitNoProblem);
    EXPECT_EQ(help.out, usageText());
    EXPECT_NE(help.out.find("--verifier"), std::string::npos);

    // A misspelled option and an extra word after "--verifier" are both rejected, and the message
    // quotes the last argument ("--verif" or "en-plus"), with nothing written to out.
    for (const auto& arguments :
         {std::vector<std::string>{"--verif"}, std::vector<std::string>{"--verifier", "en-plus"}}) {
        const auto wrong = run(server, arguments);
        EXPECT_EQ(wrong.code, kExitCouldNotRun);
        EXPECT_EQ(wrong.out, "");
        EXPECT_NE(wrong.err.find("Option inconnue : « " + arguments.back() + " »."), std::string::npos);
    }
}

TEST(CheckCommandLine, WithoutDataIniNothingIsChecked) {
    test::TempServer server;
    const auto result = run(server, {"--verifier"});
    EXPECT_EQ(result.code, kExitCouldNotRun);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("pas de fichier « Data.ini »"), std::string::npos) << result.err;
}

TEST(CheckCommandLine, ACleanServerExitsZeroAndABrokenReferenceOne) {
    test::TempServer server;
    // Counts of one item and one NPC, in CRLF lines, so only record 1 of each kind is expected.
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=1\r\nMAX_NPCS=1\r\n");
    server.makeFolder("Items");
    records::ItemRecord gold;
    gold.Nom.assign("Or");
    gold.Type = 13;
    gold.ClassReq = -1;
    ASSERT_TRUE(records::saveRecord(server.store(), 1, gold));
    server.makeFolder("npcs");
    records::NpcRecord hermit;
    hermit.Nom.assign("Ermite");
    // The first dropped object names item 1, which exists, so the clean run finds nothing to
    // report.
    hermit.Objets[0] = {1, 5, 2};
    ASSERT_TRUE(records::saveRecord(server.store(), 1, hermit));
    // Both sheets are written as readable bitmaps so that no sheet warning spoils the clean
    // report.
    server.write("GFX/Items.bmp", art::Bitmap(192, 64).bmpBytes());
    server.write("GFX/Sprites.bmp", art::Bitmap(128, 64).bmpBytes());

    const auto clean = run(server, {"--verifier"});
    EXPECT_EQ(clean.code, kExitNoProblem) << clean.out;
    EXPECT_EQ(clean.out, "Aucun problème trouvé : les données sont cohérentes.\n");

    // Item 900 is past MAX_ITEMS = 1: one error and exit kExitProblems; slot index 2 is reported
    // as n°3 because messages count from one.
    hermit.Objets[2] = {900, 1, 10};
    ASSERT_TRUE(records::saveRecord(server.store(), 1, hermit));
    const auto broken = run(server, {"--verifier"});
    EXPECT_EQ(broken.code, kExitProblems);
    EXPECT_EQ(broken.out,
              "Erreur : NPC 1 « Ermite » : l'objet lâché n°3 (900) n'existe pas (MAX_ITEMS = 1)\n"
              "1 problème : 1 erreur, 0 avertissement\n");
}

TEST(CheckCommandLine, BadInputIsALineOfTheReportNeverACrash) {
    test::TempServer server;
    // MAX_ITEMS is far too large; the report uses 32767 in the item line and adds a warning
    // quoting the raw value.
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=99999999\r\nMAX_SPELLS=3\r\n");
    // A file where the Items folder belongs must give an error line, not an exception or crash.
    server.write("Items", "a file where the item folder should be");
    server.makeFolder("spells/spells2.dat");  // a folder named as a record file
    const auto result = run(server, {"--verifier"});
    EXPECT_EQ(result.code, kExitProblems);
    EXPECT_NE(result.out.find("Erreur : Objets : « Items » n'est pas un dossier : aucun enregistrement n'est chargé "
                              "(MAX_ITEMS = 32767)"),
              std::string::npos)
        << result.out;
    // Record paths use backslashes; spells 1 and 3 are only absent (warnings), while the folder
    // named spells2.dat is an error.
    EXPECT_NE(result.out.find("Attention : Sort 1 : le fichier « spells\\spells1.dat » est absent (MAX_SPELLS = 3)\n"
                              "Erreur : Sort 2 : « spells\\spells2.dat » n'est pas un fichier (un dossier, un tube ou "
                              "un lien sans cible) : l'enregistrement n'est pas chargé\n"
                              "Attention : Sort 3 : le fichier « spells\\spells3.dat » est absent (MAX_SPELLS = 3)"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("Attention : Dossier du serveur : MAX_ITEMS vaut « 99999999 » : "), std::string::npos)
        << result.out;
}

// An INI file the check needs and no server could read stops the check with
// a message, before the file is held in memory.
TEST(CheckCommandLine, AnIniFileNoServerCouldReadStopsTheCheck) {
    // Each file gets a fresh server, so only the one oversized file differs from a readable setup.
    for (const char* file : {"Data.ini", "Arrows.ini", "Classes/info.ini"}) {
        test::TempServer server;
        server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=1\r\n");
        server.write(file, "[INFO]\r\nMaxClasses=1\r\n");
        // One byte past kIniFileLimit is enough to refuse the file; the message rounds the sizes
        // to 257 Mo against 256 Mo.
        std::filesystem::resize_file(server.root() / file, kIniFileLimit + 1);
        const auto result = run(server, {"--verifier"});
        EXPECT_EQ(result.code, kExitCouldNotRun) << file;
        EXPECT_EQ(result.out, "") << file;
        // A find result of 0 means the error text begins with this sentence, with nothing printed
        // before it.
        EXPECT_EQ(result.err.find("La vérification n'a pas pu se faire : Fichier INI trop long pour un serveur : « "),
                  0u)
            << result.err;
        EXPECT_NE(result.err.find(" (257 Mo, au plus 256 Mo).\n"), std::string::npos) << result.err;
    }
}

// Output that the system refuses, as on a full disk.
class RefusingOutput : public std::streambuf {
protected:
    // Returning eof from overflow makes every write that reaches the buffer fail, so the stream
    // goes bad as on a full disk.
    int_type overflow(int_type) override { return traits_type::eof(); }
};

TEST(CheckCommandLine, AReportThatCannotBeWrittenIsAFailure) {
    test::TempServer server;
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=1\r\n");
    RefusingOutput refusing;
    std::ostream out(&refusing);
    std::ostringstream err;
    // The check itself runs, but since its report cannot be written the exit is kExitCouldNotRun
    // and the reason goes to err.
    EXPECT_EQ(runCommandLine({"--verifier"}, server.root(), out, err), kExitCouldNotRun);
    EXPECT_EQ(err.str(),
              "La vérification n'a pas pu se faire : le rapport n'a pas pu être écrit sur la sortie "
              "standard.\n");
    // The usage the same.
    std::ostringstream helpErr;
    // The same refusing stream serves the help, which must also end with kExitCouldNotRun and its
    // own message.
    EXPECT_EQ(runCommandLine({"--aide"}, server.root(), out, helpErr), kExitCouldNotRun);
    EXPECT_EQ(helpErr.str(), "L'aide n'a pas pu être écrite sur la sortie standard.\n");
}

}  // namespace
}  // namespace vorkan::offline::check
