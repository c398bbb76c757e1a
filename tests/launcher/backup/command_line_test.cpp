/*
 * Checks how parseCommandLine turns the program's arguments into an action, a list of backup
 * folders, a number of dated copies to keep or a French error message, and how ProgressLines
 * writes backup progress to a log or to a terminal. The parse tests are table-driven: each row
 * gives arguments and the expected action, folder captions and error text, and the test compares
 * the captions of the returned folders in order. A separate check ties allFolders to the returned
 * captions being exactly the full list. The progress tests feed built RunProgress values to show()
 * and end() and compare the exact text written to a string stream.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "launcher/backup/command_line.h"
#include "support/case_name.h"

namespace vorkan::backup {
namespace {

using Action = CommandLine::Action;

// Every folder caption in the order the parser returns folders; backing up everything is expected
// to yield exactly this list, and the error messages list the known names in this same order.
const std::vector<std::string> kEveryCaption = {"Comptes", "Classes", "Items",  "Maps",  "NPCs",
                                                "Scripts", "Shops",   "Spells", "Config"};

using vorkan::test::operator<<;  // cases print as their `what`

// One row of the parse table; an empty error means the line is expected to parse without
// complaint.
struct ParseCase {
    const char* what;
    std::vector<std::string> arguments;
    Action action;
    std::vector<std::string> captions;
    std::string error;
};

class ParseCommandLine : public ::testing::TestWithParam<ParseCase> {};

TEST_P(ParseCommandLine, FindsTheFoldersOrSaysWhatIsWrong) {
    const auto& param = GetParam();
    const auto command = parseCommandLine(param.arguments);
    EXPECT_EQ(command.action, param.action);
    std::vector<std::string> captions;
    // Folders are compared by caption so rows can be written as strings; when any name is wrong
    // the parser is expected to return no folders at all, not just the known ones.
    for (const auto* folder : command.folders) captions.emplace_back(folder->caption);
    EXPECT_EQ(captions, param.captions);
    // allFolders must hold exactly when the captions equal kEveryCaption, so TOUT or no names at
    // all set it, and any subset clears it.
    EXPECT_EQ(command.allFolders, captions == kEveryCaption);
    EXPECT_EQ(command.error, param.error);
}

// The rows show that names match captions whatever their case, duplicates collapse and the order
// follows kEveryCaption, not the arguments. A folder's own directory name such as accounts is not
// accepted for the Comptes caption. One unknown name gives the singular message and several the
// plural one listing only the unknown names. Any option after --sauvegarde is an error, and --aide
// anywhere wins even over an unknown folder name.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, ParseCommandLine,
    ::testing::Values(
        ParseCase{"all", {"--sauvegarde"}, Action::Backup, kEveryCaption, ""},
        ParseCase{"TOUT in any case", {"--sauvegarde", "tOuT"}, Action::Backup, kEveryCaption, ""},
        ParseCase{"names in any case",
                  {"--sauvegarde", "iTeMs", "MAPS", "npcs"},
                  Action::Backup,
                  {"Items", "Maps", "NPCs"},
                  ""},
        ParseCase{"each folder once in the order of TOUT",
                  {"--sauvegarde", "Maps", "Config", "Items", "maps"},
                  Action::Backup,
                  {"Items", "Maps", "Config"},
                  ""},
        ParseCase{"the folder's name is not its button's",
                  {"--sauvegarde", "accounts"},
                  Action::Wrong,
                  {},
                  "Dossier inconnu : « accounts ».\nDossiers existants : Comptes, Classes, Items, Maps, NPCs, "
                  "Scripts, Shops, Spells, Config, ou TOUT pour tous."},
        ParseCase{"several unknown names",
                  {"--sauvegarde", "Cartes", "Items", "Sorts"},
                  Action::Wrong,
                  {},
                  "Dossiers inconnus : « Cartes », « Sorts ».\nDossiers existants : Comptes, Classes, Items, Maps, "
                  "NPCs, Scripts, Shops, Spells, Config, ou TOUT pour tous."},
        ParseCase{"an option among the names",
                  {"--sauvegarde", "Items", "-f"},
                  Action::Wrong,
                  {},
                  "Option inconnue : « -f »."},
        ParseCase{"an unknown option", {"--copie", "Items"}, Action::Wrong, {}, "Option inconnue : « --copie »."},
        ParseCase{"help", {"--aide"}, Action::Help, {}, ""},
        ParseCase{"help asked after the backup", {"--sauvegarde", "Cartes", "--aide"}, Action::Help, {}, ""}),
    test::CaseName());

// One row for --garder; keep doubles as the expected action, since a positive value means Backup
// and zero means Wrong.
struct KeepCase {
    const char* what;
    std::vector<std::string> arguments;
    int keep;  // 0 when the arguments are wrong
    std::string error;
};

class KeepOption : public ::testing::TestWithParam<KeepCase> {};

TEST_P(KeepOption, AsksForADatedCopyOrSaysWhatIsWrong) {
    const auto& param = GetParam();
    const auto command = parseCommandLine(param.arguments);
    // The action is derived from keep, so each valid row needs keep of at least 1, and each wrong
    // line is also expected to leave command.keep at 0.
    EXPECT_EQ(command.action, param.keep > 0 ? Action::Backup : Action::Wrong);
    EXPECT_EQ(command.keep, param.keep);
    EXPECT_EQ(command.error, param.error);
}

// Shared tail of every invalid-number message, giving the accepted range of 1 to 365.
const std::string kKeepInvalid = " (un nombre entier de 1 à 365).";

// The rows bound --garder to whole numbers from 1 to 365: 365 passes, while 366, 0, -3, 7.5 and a
// word each fail with the value echoed back. A missing number has its own message, and a folder
// name after it is refused because a dated copy takes the whole server folder.
INSTANTIATE_TEST_SUITE_P(
    CommandLine, KeepOption,
    ::testing::Values(KeepCase{"seven", {"--sauvegarde", "--garder", "7"}, 7, ""},
                      KeepCase{"the most", {"--sauvegarde", "--garder", "365"}, 365, ""},
                      KeepCase{"missing",
                               {"--sauvegarde", "--garder"},
                               0,
                               "--garder demande le nombre de copies datées à garder, de 1 à 365."},
                      KeepCase{"zero",
                               {"--sauvegarde", "--garder", "0"},
                               0,
                               "Nombre de copies datées à garder invalide : « 0 »" + kKeepInvalid},
                      KeepCase{"negative",
                               {"--sauvegarde", "--garder", "-3"},
                               0,
                               "Nombre de copies datées à garder invalide : « -3 »" + kKeepInvalid},
                      KeepCase{"not a number",
                               {"--sauvegarde", "--garder", "sept"},
                               0,
                               "Nombre de copies datées à garder invalide : « sept »" + kKeepInvalid},
                      KeepCase{"beyond a year",
                               {"--sauvegarde", "--garder", "366"},
                               0,
                               "Nombre de copies datées à garder invalide : « 366 »" + kKeepInvalid},
                      KeepCase{"a fraction",
                               {"--sauvegarde", "--garder", "7.5"},
                               0,
                               "Nombre de copies datées à garder invalide : « 7.5 »" + kKeepInvalid},
                      KeepCase{"with a folder name",
                               {"--sauvegarde", "--garder", "7", "Maps"},
                               0,
                               "Une copie datée prend tout le dossier du serveur : pas de NOM avec --garder."}),
    test::CaseName());

// The second value, 2, is the number of folders in the run, which shows as "/2" in every expected
// line; the other counts are for the current folder only.
RunProgress progressOf(std::size_t folder, std::size_t filesDone, std::size_t files, std::uint64_t bytesDone,
                       std::uint64_t bytes) {
    return {folder, 2, {filesDone, files, bytesDone, bytes, {}}};
}

// A log gets a line when a folder starts and at each tenth, not one per piece.
TEST(CommandLine, ALogGetsALineAtEachTenthOfAFolder) {
    std::ostringstream out;
    // false makes ProgressLines write for a log, so every line ends with a newline and none is
    // rewritten.
    ProgressLines lines(out, false);
    // 1001 updates for a folder of one file and 1000 bytes; the file counts as done only when done
    // reaches 1000.
    for (std::uint64_t done = 0; done <= 1000; ++done) lines.show(progressOf(1, done / 1000, 1, done, 1000), "Maps");
    lines.show(progressOf(2, 0, 0, 0, 0), "NPCs");
    lines.end();
    const auto text = out.str();
    // Eleven Maps lines at 0, 100, ... 1000 bytes plus one NPCs line; a line per update would give
    // 1002.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 12);
    EXPECT_TRUE(text.starts_with("1/2 Maps : 0 / 1000 o, 0 / 1 fichier\n1/2 Maps : 100 / 1000 o, 0 / 1 fichier\n"))
        << text;
    EXPECT_TRUE(text.ends_with("1/2 Maps : 1000 / 1000 o, 1 / 1 fichier\n2/2 NPCs : 0 / 0 o, 0 / 0 fichier\n")) << text;
}

// A terminal sees one line per folder, rewritten in place and cleared of a longer text.
TEST(CommandLine, ATerminalSeesOneLinePerFolderRewritten) {
    std::ostringstream out;
    // true makes ProgressLines treat the stream as a terminal and rewrite the current folder's
    // line.
    ProgressLines lines(out, true);
    lines.show(progressOf(1, 0, 2, 0, 2048), "Maps");
    lines.show(progressOf(1, 1, 2, 1023, 2048), "Maps");
    // The same progress given twice appears once in the expected text, so an unchanged line is not
    // written again.
    lines.show(progressOf(1, 1, 2, 1023, 2048), "Maps");
    lines.show(progressOf(1, 2, 2, 2048, 2048), "Maps");
    lines.show(progressOf(2, 0, 0, 0, 0), "NPCs");
    lines.end();
    // Each line starts with \r to overwrite the last one. 1023 stays in o while 2048 shows as 2,0
    // Ko, and when both sides are in Ko the unit is written once, which makes the last Maps line
    // three characters shorter than the one before; the three spaces blank those leftover
    // characters before the newline that closes the folder's line.
    EXPECT_EQ(out.str(),
              "\r1/2 Maps : 0 o / 2,0 Ko, 0 / 2 fichiers"
              "\r1/2 Maps : 1023 o / 2,0 Ko, 1 / 2 fichiers"
              "\r1/2 Maps : 2,0 / 2,0 Ko, 2 / 2 fichiers   \n"
              "\r2/2 NPCs : 0 / 0 o, 0 / 0 fichier\n");
}

}  // namespace
}  // namespace vorkan::backup
