// The launcher program itself, run as a task scheduler runs it: with
// "--sauvegarde" on a server folder, no display and no one at the screen.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <csignal>
#include <filesystem>
#include <set>

#include "support/case_name.h"
#include "support/temp_server.h"
#include "tree.h"

#ifndef _WIN32
#include <sys/types.h>
#endif

namespace fs = std::filesystem;

namespace vorkan::test {
namespace {

// The program's text with its lines ended as on Linux: Windows ends them
// with CR LF, which changes nothing the user reads.
std::string textOf(const QByteArray& bytes) {
    return QByteArray(bytes).replace("\r\n", "\n").toStdString();
}

struct Ended {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// The program copied into the server folder, the folder it works on.
class Program {
public:
    explicit Program(const TempServer& server) {
        const fs::path built(VORKAN_LAUNCHER_PROGRAM);
        const auto program = server.root() / built.filename();
        // Linked where the system allows it, as the program is big; once per server.
        std::error_code linkError;
        if (!fs::exists(program)) fs::create_hard_link(built, program, linkError);
        if (linkError) fs::copy_file(built, program);
        process_.setProgram(QString::fromStdU16String(program.u16string()));
        // Elsewhere than the server folder, as under a task scheduler.
        process_.setWorkingDirectory(QString::fromStdU16String(fs::temp_directory_path().u16string()));
        auto environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
            environment.remove(QString::fromLatin1(name));
        }
        process_.setProcessEnvironment(environment);
    }

    void start(const QStringList& arguments) {
        process_.setArguments(arguments);
        process_.start();
        ASSERT_TRUE(process_.waitForStarted()) << process_.errorString().toStdString();
    }

    // Reads the progress until a line holds `text`; false if the program ended first.
    bool waitForProgress(const std::string& text) {
        process_.setReadChannel(QProcess::StandardError);
        while (textOf(err_).find(text) == std::string::npos) {
            if (!process_.waitForReadyRead(60000)) return false;
            err_ += process_.readAllStandardError();
        }
        return true;
    }

    qint64 processId() const { return process_.processId(); }

    // Waits for the end of a program killed with no chance to tidy up.
    void waitForKilled() {
        EXPECT_TRUE(process_.waitForFinished(120000));
        EXPECT_EQ(process_.exitStatus(), QProcess::CrashExit);
    }

    void writeOutputTo(const char* file) { process_.setStandardOutputFile(QString::fromUtf8(file)); }

    Ended finish() {
        EXPECT_TRUE(process_.waitForFinished(120000));
        EXPECT_EQ(process_.exitStatus(), QProcess::NormalExit);
        return {process_.exitCode(), textOf(process_.readAllStandardOutput()),
                textOf(err_ + process_.readAllStandardError())};
    }

private:
    QProcess process_;
    QByteArray err_;
};

Ended run(const TempServer& server, const QStringList& arguments) {
    Program program(server);
    program.start(arguments);
    return program.finish();
}

// A file in each data folder, spelled as on a real server, and the server's own files.
void writeServer(const TempServer& server) {
    for (const char* folder : {"accounts", "Classes", "Items", "maps", "npcs", "Scripts", "shops", "spells"}) {
        server.write(std::string(folder) + "/data.txt", folder);
    }
    server.write("maps/zone/map1.dat", "carte");
    server.write("Data.ini", "[MAX]\r\nMAX_ITEMS=24\r\n");
}

TEST(BackupProgram, BacksUpEverythingWithNoDisplay) {
    TempServer server;
    writeServer(server);
    const auto ended = run(server, {"--sauvegarde"});
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_EQ(ended.out,
              "Tout a bien été sauvegardé.\n\n"
              "Sauvegarde complète : Comptes, Classes, Items, Maps, NPCs, Scripts, Shops, Spells, Config.\n");
    for (const auto& [source, backup] : std::map<std::string, std::string>{{"accounts", "SaveComptes"},
                                                                           {"Classes", "SaveClasses"},
                                                                           {"Items", "SaveItems"},
                                                                           {"maps", "SaveMaps"},
                                                                           {"npcs", "SaveNpc"},
                                                                           {"Scripts", "SaveScripts"},
                                                                           {"shops", "SaveShops"},
                                                                           {"spells", "SaveSpell"}}) {
        EXPECT_EQ(readTree(server.root() / backup), readTree(server.root() / source)) << backup;
    }
    // The program that lies in the server folder is no configuration.
    EXPECT_EQ(readTree(server.root() / "SaveConfig"), (Tree{{"Data.ini", "[MAX]\r\nMAX_ITEMS=24\r\n"}}));
    EXPECT_NE(ended.err.find("\n1/9 Comptes : 0 / 8 o, 0 / 1 fichier\n"), std::string::npos) << ended.err;
    EXPECT_NE(ended.err.find("\n9/9 Config : 21 / 21 o, 1 / 1 fichier\n"), std::string::npos) << ended.err;
}

TEST(BackupProgram, BacksUpTheNamedFoldersOnly) {
    TempServer server;
    writeServer(server);
    const auto ended = run(server, {"--sauvegarde", "iTeMs", "MAPS"});
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    EXPECT_EQ(ended.out, "Les dossiers demandés ont bien été sauvegardés.\n\nSauvegarde complète : Items, Maps.\n");
    EXPECT_EQ(readTree(server.root() / "SaveMaps"), readTree(server.root() / "maps"));
    EXPECT_TRUE(server.exists("SaveItems/data.txt"));
    for (const char* other : {"SaveComptes", "SaveNpc", "SaveConfig"}) EXPECT_FALSE(server.exists(other)) << other;
}

// A read-only copy is kept and named, a missing folder said, and the exit code tells a scheduler.
TEST(BackupProgram, SaysWhatWasNotCopiedAndWhy) {
    TempServer server;
    server.write("Items/item1.dat", "neuf");
    server.write("Items/item2.dat", "neuf");
    server.write("SaveItems/item1.dat", "ancien");
    const auto readOnly = server.root() / "SaveItems" / "item1.dat";
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::group_read);
    const auto ended = run(server, {"--sauvegarde", "Items", "NPCs"});
    fs::permissions(readOnly, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_EQ(ended.exitCode, 1) << ended.err;
    EXPECT_EQ(ended.out,
              "La sauvegarde n'est pas complète.\n\n"
              "Sauvegarde partielle : Items (1 fichier copié sur 2).\n"
              "Pas de sauvegarde : NPCs.\n\n"
              "La sauvegarde de « Items » dans « SaveItems » n'est pas complète :\n"
              "- impossible de copier « Items\\item1.dat » : le fichier est en lecture seule\n\n"
              "La sauvegarde de « Npcs » dans « SaveNpc » n'est pas complète :\n"
              "- le dossier « Npcs » est introuvable\n");
    EXPECT_EQ(server.read("SaveItems/item1.dat"), "ancien");
    EXPECT_EQ(server.read("SaveItems/item2.dat"), "neuf");
}

#ifndef _WIN32
// "Items" names two folders where letter case tells names apart: the one
// left out is named and the run is not complete. Names outside Windows-1252
// are printed as the disk spells them.
TEST(BackupProgram, AFolderLeftOutForItsCaseIsNamed) {
    TempServer server;
    server.write("ITEMS/Item1.dat", "épée");
    server.write("items/Item5.dat", "arc");
    server.makeFolder("ITEMS/Подвалы€");
    fs::create_symlink("nulle-part", server.root() / "ITEMS" / "Подвалы€" / "lien");
    const auto ended = run(server, {"--sauvegarde", "Items"});
    EXPECT_EQ(ended.exitCode, 1) << ended.err;
    EXPECT_EQ(ended.out,
              "La sauvegarde n'est pas complète.\n\n"
              "Sauvegarde partielle : Items (1 fichier copié, 2 éléments non copiés).\n\n"
              "La sauvegarde de « ITEMS » dans « SaveItems » n'est pas complète :\n"
              "- le dossier « items » n'a pas été copié : seul « ITEMS » est sauvegardé dans « SaveItems », leurs "
              "noms ne diffèrent que par les majuscules\n"
              "- « ITEMS\\Подвалы€\\lien » n'a pas été copié : le lien symbolique mène à un élément introuvable\n");
    EXPECT_EQ(readTree(server.root() / "SaveItems"), (Tree{{"Item1.dat", "épée"}, {"Подвалы€/", ""}}));
}

// A scheduler that logs to a full disk must hear that the report is lost.
TEST(BackupProgram, AReportThatCouldNotBeWrittenIsAFailure) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    TempServer server;
    writeServer(server);
    Program program(server);
    program.writeOutputTo("/dev/full");
    program.start({"--sauvegarde", "Items"});
    const auto ended = program.finish();
    EXPECT_EQ(ended.exitCode, 1);
    EXPECT_TRUE(ended.err.ends_with(
        "Le bilan de la sauvegarde n'a pas pu être écrit sur la sortie standard : le disque est plein.\n"))
        << ended.err;
    EXPECT_TRUE(server.exists("SaveItems/data.txt"));
}
#endif

using vorkan::test::operator<<;  // cases print as their `what`

struct UsageCase {
    const char* what;
    QStringList arguments;
    int exitCode;
    std::string outStart;
    std::string err;
};

class BackupProgramUsage : public ::testing::TestWithParam<UsageCase> {};

// Bad usage copies nothing: a scheduled task that asks for a wrong name fails at once.
TEST_P(BackupProgramUsage, AnswersWithoutCopying) {
    const auto& param = GetParam();
    TempServer server;
    writeServer(server);
    Program program(server);
    const auto before = readTree(server.root());
    program.start(param.arguments);
    const auto ended = program.finish();
    EXPECT_EQ(ended.exitCode, param.exitCode);
    EXPECT_TRUE(ended.out.starts_with(param.outStart)) << ended.out;
    EXPECT_EQ(ended.err, param.err);
    EXPECT_EQ(readTree(server.root()), before);
}

// The program lies in the server folder it copies: the copy leaves it out.
TEST(BackupProgram, ADatedCopyIsMadeWithoutTheProgram) {
    TempServer server;
    server.write("maps/a.dat", "x");
    const auto ended = run(server, {"--sauvegarde", "--garder", "2"});
    EXPECT_EQ(ended.exitCode, 0) << ended.err;
    ASSERT_TRUE(ended.out.starts_with("Copie datée faite : « Sauvegardes\\")) << ended.out;
    const auto name = ended.out.substr(ended.out.find('\\') + 1, 19);
    EXPECT_EQ(readTree(server.root() / "Sauvegardes" / name), (Tree{{"maps/", ""}, {"maps/a.dat", "x"}}));
}

INSTANTIATE_TEST_SUITE_P(
    BackupProgram, BackupProgramUsage,
    ::testing::Values(
        UsageCase{"unknown folder",
                  {"--sauvegarde", "Items", "Cartes"},
                  2,
                  "",
                  "Dossier inconnu : « Cartes ».\n"
                  "Dossiers existants : Comptes, Classes, Items, Maps, NPCs, Scripts, Shops, Spells, Config, ou TOUT "
                  "pour tous.\n"
                  "Pour l'aide : VorkanEditeur --aide\n"},
        UsageCase{"unknown option",
                  {"--copie"},
                  2,
                  "",
                  "Option inconnue : « --copie ».\nPour l'aide : VorkanEditeur --aide\n"},
        UsageCase{"help",
                  {"--aide"},
                  0,
                  "Utilisation :\n"
                  "  VorkanEditeur                            ouvre le menu principal\n"
                  "  VorkanEditeur --sauvegarde               sauvegarde tout, comme le bouton « TOUT »\n"
                  "  VorkanEditeur --sauvegarde NOM [NOM ...] sauvegarde les dossiers nommés\n",
                  ""}),
    CaseName());

#ifndef _WIN32
struct SignalCase {
    const char* what;
    int signal;
};

class BackupProgramStop : public ::testing::TestWithParam<SignalCase> {};

std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
}

// Stopped in the middle of a big file, the backup leaves no part of it and
// says what it saved, as the window does.
TEST_P(BackupProgramStop, StopsLeavingNoHalfWrittenCopy) {
    TempServer server;
    for (const char* file :
         {"accounts/a.ini", "Classes/class1.ini", "Items/item1.dat", "maps/a.dat", "npcs/npc1.dat"}) {
        server.write(file, "x");
    }
    // Sparse: big to copy, small to make.
    server.write("maps/big.dat", "");
    fs::resize_file(server.root() / "maps" / "big.dat", std::uintmax_t{1} << 30);
    Program program(server);
    program.start({"--sauvegarde"});
    // A tenth of the big file copied: the small one before it is whole.
    ASSERT_TRUE(program.waitForProgress(", 1 / 2 fichiers\n"));
    ::kill(static_cast<pid_t>(program.processId()), GetParam().signal);
    const auto ended = program.finish();
    EXPECT_EQ(ended.exitCode, 1) << ended.err;
    EXPECT_EQ(ended.out,
              "La sauvegarde a été arrêtée.\n\n"
              "Sauvegarde complète : Comptes, Classes, Items.\n"
              "Sauvegarde partielle : Maps (1 fichier copié sur 2).\n"
              "Pas de sauvegarde : NPCs, Scripts, Shops, Spells, Config.\n");
    EXPECT_EQ(namesIn(server.root() / "SaveMaps"), std::set<std::string>{"a.dat"});
    EXPECT_FALSE(server.exists("SaveNpc"));
}

INSTANTIATE_TEST_SUITE_P(BackupProgram, BackupProgramStop,
                         ::testing::Values(SignalCase{"Ctrl_C", SIGINT}, SignalCase{"SIGTERM", SIGTERM}), CaseName());

// Killed in a big file, as a scheduler's time limit kills a task, the backup
// leaves the copy replacing an older one under a temporary name (a new file
// has no name until whole); the next night's removes it.
TEST(BackupProgram, TheNextBackupRemovesWhatAKilledOneLeft) {
    TempServer server;
    server.write("maps/a.dat", "x");
    server.write("maps/big.dat", "");
    server.write("SaveMaps/big.dat", "ancien");
    fs::resize_file(server.root() / "maps" / "big.dat", std::uintmax_t{1} << 30);
    Program killed(server);
    killed.start({"--sauvegarde", "Maps"});
    ASSERT_TRUE(killed.waitForProgress(", 1 / 2 fichiers\n"));
    ::kill(static_cast<pid_t>(killed.processId()), SIGKILL);
    killed.waitForKilled();
    const auto leftOver = namesIn(server.root() / "SaveMaps");
    ASSERT_EQ(leftOver.size(), 3u);
    const auto leftover = server.root() / "SaveMaps" / *leftOver.begin();
    ASSERT_TRUE(leftover.filename().string().starts_with(".big.dat.")) << leftover;
    fs::last_write_time(leftover, fs::file_time_type::clock::now() - std::chrono::hours(24));

    server.write("maps/big.dat", "petit désormais");
    const auto ended = run(server, {"--sauvegarde", "Maps"});
    EXPECT_EQ(ended.exitCode, 0) << ended.out;
    // a.dat, copied before the kill, is found as it was left.
    EXPECT_EQ(ended.out,
              "Les Maps ont bien été sauvegardées!\n\nSauvegarde complète : Maps.\n\n"
              "1 fichier inchangé depuis la sauvegarde précédente a été laissé tel quel.\n");
    EXPECT_EQ(namesIn(server.root() / "SaveMaps"), (std::set<std::string>{"a.dat", "big.dat"}));
    EXPECT_EQ(server.read("SaveMaps/big.dat"), "petit désormais");
}
#endif

}  // namespace
}  // namespace vorkan::test

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
