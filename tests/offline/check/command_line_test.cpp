#include <gtest/gtest.h>

#include <sstream>

#include "offline/check/command_line.h"
#include "offline/records/record_file.h"
#include "support/temp_server.h"

namespace vorkan::offline::check {
namespace {

struct Run {
    int code = -1;
    std::string out;
    std::string err;
};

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
    hermit.Objets[0] = {1, 5, 2};
    ASSERT_TRUE(records::saveRecord(server.store(), 1, hermit));
    // 192 x 64 and 128 x 64 pixels.
    server.write("GFX/Items.bmp", std::string("BM") + std::string(12, '\0') + "\x28" + std::string(3, '\0') + "\xC0" +
                                      std::string(3, '\0') + "\x40" + std::string(3, '\0'));
    server.write("GFX/Sprites.bmp", std::string("BM") + std::string(12, '\0') + "\x28" + std::string(3, '\0') + "\x80" +
                                        std::string(3, '\0') + "\x40" + std::string(3, '\0'));

    const auto clean = run(server, {"--verifier"});
    EXPECT_EQ(clean.code, kExitNoProblem) << clean.out;
    EXPECT_EQ(clean.out, "Aucun problème trouvé : les données sont cohérentes.\n");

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
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=99999999\r\nMAX_SPELLS=3\r\n");
    server.write("Items", "a file where the item folder should be");
    server.makeFolder("spells/spells2.dat");  // a folder named as a record file
    const auto result = run(server, {"--verifier"});
    EXPECT_EQ(result.code, kExitProblems);
    EXPECT_NE(result.out.find("Erreur : Objets : « Items » n'est pas un dossier : aucun enregistrement n'est chargé "
                              "(MAX_ITEMS = 32767)"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("Attention : Sort 1 : les fichiers « spells\\spells1.dat » à « spells\\spells3.dat » "
                              "sont absents (MAX_SPELLS = 3)"),
              std::string::npos)
        << result.out;
    EXPECT_NE(result.out.find("Attention : Dossier du serveur : "), std::string::npos) << result.out;
}

}  // namespace
}  // namespace vorkan::offline::check
