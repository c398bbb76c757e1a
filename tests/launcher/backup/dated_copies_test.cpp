/*
 * Checks makeDatedCopy, which copies the server folder into a new subfolder of Sauvegardes named
 * after the given time and then removes the oldest copies beyond the number to keep. Each test
 * builds a throwaway server with TempServer, runs copies at fixed times through copyAt, and
 * inspects the outcome's name, counts and French messages along with what is left in Sauvegardes.
 * The cases cover what a copy leaves out, hard links to unchanged files, pruning order,
 * cancellation, leftovers of a killed run, a lock held by another run, a name taken by a file and
 * a full disk.
 */
#include <gtest/gtest.h>

#include "full_disk.h"
#include "launcher/backup/dated_copies.h"
#include "store/platform.h"
#include "support/temp_server.h"
#include "tree.h"

namespace vorkan::backup {
namespace {

namespace fs = std::filesystem;
using test::FullDisk;
using test::readTree;
using test::TempServer;
using test::Tree;

// tm_year counts from 1900 and tm_mon from zero; minutes and seconds stay 0, so with the default
// hour every copy name ends in 03-00-00.
std::tm at(int day, int hour) {
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = day;
    time.tm_hour = hour;
    return time;
}

// A fresh RunControl each call, never cancelled, so only the lock, the disk or the file system can
// stop the copy.
DatedCopyOutcome copyAt(TempServer& server, int keep, int day, int hour = 3) {
    RunControl control;
    return makeDatedCopy(server.store(), keep, at(day, hour), control);
}

// The copies in Sauvegardes, and anything else there but the lock.
std::vector<std::string> namesInCopies(const TempServer& server) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(server.root() / "Sauvegardes")) {
        // .verrou is the lock file taken through FileLock in the refusal test, so it is skipped to
        // compare only copies and other entries.
        if (entry.path().filename() != ".verrou") names.push_back(entry.path().filename().string());
    }
    // directory_iterator gives no set order, so names are sorted before comparison.
    std::sort(names.begin(), names.end());
    return names;
}

// The expected tree shows what a dated copy leaves out: the Save folders of the per-folder
// backups, the program and library files at the top, and Sauvegardes with the day-13 copy made
// first, so a copy never takes in earlier copies.
TEST(DatedCopies, HoldTheWholeServerFolderButTheSuitesFilesAndTheBackups) {
    TempServer server;
    server.write("Data.ini", "[CONFIG]\r\n");
    server.write("maps/map1.dat", "carte");
    server.write("GFX/tiles.bmp", "tuiles");
    server.write("Sons/porte.wav", "grince");
    server.write("SaveMaps/map1.dat", "ancienne carte");
    server.write("VorkanEditeur", "programme");
    server.write("Qt6Core.dll", "bibliothèque");
    ASSERT_TRUE(copyAt(server, 7, 13).made());

    const auto outcome = copyAt(server, 7, 14);
    ASSERT_TRUE(outcome.made()) << datedCopyReport(outcome);
    EXPECT_TRUE(outcome.report.complete());
    // The copy is named after the local time as year-month-day then hour-minute-second, dashes in
    // place of colons.
    EXPECT_EQ(outcome.name, "2026-12-14 03-00-00");
    EXPECT_EQ(readTree(server.root() / "Sauvegardes" / outcome.name), (Tree{{"Data.ini", "[CONFIG]\r\n"},
                                                                            {"GFX/", ""},
                                                                            {"GFX/tiles.bmp", "tuiles"},
                                                                            {"Sons/", ""},
                                                                            {"Sons/porte.wav", "grince"},
                                                                            {"maps/", ""},
                                                                            {"maps/map1.dat", "carte"}}));
}

// An unchanged file is a hard link to the previous copy's file, so fs::equivalent holds; the
// changed file is a separate file, and the older copy keeps its old content.
TEST(DatedCopies, FilesUnchangedSinceThePreviousCopyAreLinksToIt) {
    TempServer server;
    server.write("maps/map1.dat", "carte");
    server.write("accounts/jean.ini", "niveau 1");
    ASSERT_TRUE(copyAt(server, 7, 13).made());
    server.write("accounts/jean.ini", "niveau 22");

    const auto outcome = copyAt(server, 7, 14);
    ASSERT_TRUE(outcome.made());
    EXPECT_EQ(outcome.report.filesLinked, 1u);
    const auto copies = server.root() / "Sauvegardes";
    EXPECT_TRUE(
        fs::equivalent(copies / "2026-12-13 03-00-00/maps/map1.dat", copies / "2026-12-14 03-00-00/maps/map1.dat"));
    EXPECT_FALSE(fs::equivalent(copies / "2026-12-13 03-00-00/accounts/jean.ini",
                                copies / "2026-12-14 03-00-00/accounts/jean.ini"));
    EXPECT_EQ(server.read("Sauvegardes/2026-12-13 03-00-00/accounts/jean.ini"), "niveau 1");
    EXPECT_EQ(server.read("Sauvegardes/2026-12-14 03-00-00/accounts/jean.ini"), "niveau 22");
}

// Three old copies and keep 2: once the new copy exists, the two oldest go and the newest old one
// stays with the new one; notes is not named like a copy, so it is never removed.
TEST(DatedCopies, TheOldestBeyondTheNumberKeptGoOnceTheNewOneIsMade) {
    TempServer server;
    server.write("Data.ini", "[CONFIG]\r\n");
    for (const char* old : {"2026-12-10 03-00-00", "2026-12-11 03-00-00", "2026-12-12 03-00-00"}) {
        server.write(std::string("Sauvegardes/") + old + "/Data.ini", "ancien");
    }
    server.write("Sauvegardes/notes/lisez-moi.txt", "gardé");

    const auto outcome = copyAt(server, 2, 14);
    ASSERT_TRUE(outcome.made());
    // Removed copies are listed oldest first.
    EXPECT_EQ(outcome.removed, (std::vector<std::string>{"2026-12-10 03-00-00", "2026-12-11 03-00-00"}));
    EXPECT_EQ(namesInCopies(server), (std::vector<std::string>{"2026-12-12 03-00-00", "2026-12-14 03-00-00", "notes"}));
}

// Whatever stops a run, the older copies stay, beyond the number kept too,
// and nothing looks like a copy.
TEST(DatedCopies, AStoppedRunLeavesEveryOlderCopyAndNoNewOne) {
    TempServer server;
    server.write("maps/map1.dat", "carte");
    ASSERT_TRUE(copyAt(server, 1, 13).made());
    RunControl control;
    // Cancel is set before the run starts; with keep 1, a finished copy would have removed the
    // day-13 copy, which must therefore survive.
    control.cancel = true;
    const auto outcome = makeDatedCopy(server.store(), 1, at(14, 3), control);
    EXPECT_FALSE(outcome.made());
    EXPECT_EQ(namesInCopies(server), std::vector<std::string>{"2026-12-13 03-00-00"});
    EXPECT_EQ(datedCopyReport(outcome),
              "La copie datée n'a pas été faite ; les copies précédentes sont intactes.\n"
              "- la copie a été interrompue");
}

// A hidden .en-cours folder is what a run killed midway leaves; the next run removes it, so only
// the new copy remains.
TEST(DatedCopies, WhatAKilledRunLeftIsRemovedByTheNext) {
    TempServer server;
    server.write("maps/map1.dat", "carte");
    server.write("Sauvegardes/.2026-12-13 03-00-00.en-cours/maps/map1.dat", "car");
    ASSERT_TRUE(copyAt(server, 7, 14).made());
    EXPECT_EQ(namesInCopies(server), std::vector<std::string>{"2026-12-14 03-00-00"});
}

TEST(DatedCopies, ASecondRunAtTheSameTimeRefusesAndTouchesNothing) {
    TempServer server;
    server.write("maps/map1.dat", "carte");
    ASSERT_TRUE(copyAt(server, 1, 13).made());
    bool busy = false;
    std::error_code ec;
    // The test takes the lock itself, as another running copy would, and keeps it held for the
    // rest of the test.
    const auto held = platform::FileLock::take(server.root() / "Sauvegardes/.verrou", busy, ec);
    ASSERT_TRUE(held);

    const auto outcome = copyAt(server, 1, 14);
    EXPECT_FALSE(outcome.made());
    // The refusal comes before anything is written or pruned, so the day-13 copy stays even though
    // keep is 1.
    EXPECT_EQ(outcome.failures,
              std::vector<std::string>{"une autre sauvegarde datée est en cours dans « Sauvegardes »"});
    EXPECT_EQ(namesInCopies(server), std::vector<std::string>{"2026-12-13 03-00-00"});
}

TEST(DatedCopies, ANameTakenByAFileIsSaid) {
    TempServer server;
    server.write("maps/map1.dat", "carte");
    // Sauvegardes exists as a plain file, so the copies folder cannot be made; only the start of
    // the message is checked, since the rest is the system's error text.
    server.write("Sauvegardes", "un fichier");
    const auto outcome = copyAt(server, 7, 14);
    EXPECT_FALSE(outcome.made());
    ASSERT_EQ(outcome.failures.size(), 1u);
    EXPECT_TRUE(outcome.failures.front().starts_with("impossible de créer le dossier « Sauvegardes » : "))
        << outcome.failures.front();
}

#ifndef _WIN32
TEST(DatedCopies, AFullDiskLeavesEveryOlderCopyWhole) {
    TempServer server;
    server.write("maps/small.dat", "carte");
    // FullDisk puts a small file system at Sauvegardes so writes there run out of space; the test
    // is skipped where that cannot be mounted.
    const FullDisk disk(server.root() / "Sauvegardes");
    if (!disk.mounted()) GTEST_SKIP() << "a small file system cannot be mounted here";
    ASSERT_TRUE(copyAt(server, 1, 13).made());
    server.write("maps/big.dat", std::string(200000, 'b'));

    const auto outcome = copyAt(server, 1, 14);
    EXPECT_FALSE(outcome.made());
    // Paths in messages use backslashes on every platform.
    EXPECT_EQ(outcome.report.errors,
              std::vector<std::string>{"impossible de copier « maps\\big.dat » : le disque est plein"});
    // A failed copy neither appears nor prunes: the older copy stays whole although keep is 1.
    EXPECT_EQ(namesInCopies(server), std::vector<std::string>{"2026-12-13 03-00-00"});
    EXPECT_EQ(server.read("Sauvegardes/2026-12-13 03-00-00/maps/small.dat"), "carte");
}
#endif

}  // namespace
}  // namespace vorkan::backup
