/*
 * Checks placeInBackup, which decides for each source name whether it takes its own new name,
 * reuses an existing backup entry, or is refused because it clashes with other source names. The
 * helpers pass names in and out as UTF-8 bytes, so accented and symbol characters compare the same
 * on every platform. Each placement is turned into one short string, so a whole case compares in
 * one EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include "launcher/backup/backup_names.h"
#include "support/case_name.h"

namespace vorkan::backup {
namespace {

// Goes through std::u8string so the bytes are taken as UTF-8 rather than in the platform's narrow
// encoding.
std::filesystem::path utf8Path(const std::string& name) {
    return std::filesystem::path(std::u8string(name.begin(), name.end()));
}

// The reverse of utf8Path: the path's UTF-8 form copied byte for byte into a std::string.
std::string utf8Of(const std::filesystem::path& name) {
    const auto utf8 = name.u8string();
    return std::string(utf8.begin(), utf8.end());
}

using vorkan::test::operator<<;  // cases print as their `what`

struct PlacementCase {
    const char* what;
    std::vector<std::string> source;
    std::vector<std::string> backup;
    // When true, source names that differ only in letter case clash with each other, as the "where
    // case is ignored" cases expect.
    bool ignoresCase;
    // Per source name: its own name when new, "=name" for an existing entry,
    // "!" and the other names when they clash.
    std::vector<std::string> expected;
};

class Placements : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(Placements, PutEachNameWhereItBelongs) {
    const auto& param = GetParam();
    std::vector<std::filesystem::path> source, backup;
    for (const auto& name : param.source) source.push_back(utf8Path(name));
    for (const auto& name : param.backup) backup.push_back(utf8Path(name));
    std::vector<std::string> placed;
    for (const auto& placement : placeInBackup(source, backup, param.ignoresCase)) {
        // With no clash, an existing backup entry is marked with "=", and a new name is written as
        // it is.
        if (placement.clashesWith.empty()) {
            placed.push_back((placement.existing ? "=" : "") + utf8Of(placement.name));
            continue;
        }
        // A clashing placement carries no name of its own.
        EXPECT_TRUE(placement.name.empty());
        std::string others = "!";
        // clashesWith holds indexes into the source list, and at() fails the test on a bad index
        // instead of reading past the end.
        for (const auto other : placement.clashesWith) others += param.source.at(other) + " ";
        // Drops the space left after the last name. clashesWith is not empty here, so there is
        // always one to drop.
        placed.push_back(others.substr(0, others.size() - 1));
    }
    EXPECT_EQ(placed, param.expected);
}

INSTANTIATE_TEST_SUITE_P(
    BackupNames, Placements,
    ::testing::Values(
        PlacementCase{"exact names", {"a.ini", "b.ini"}, {"a.ini", "c.ini"}, false, {"=a.ini", "b.ini"}},
        PlacementCase{"copy in another case", {"Map1.dat"}, {"MAP1.DAT"}, false, {"=MAP1.DAT"}},
        PlacementCase{"accented capitals", {"élise.ini"}, {"ÉLISE.INI"}, false, {"=ÉLISE.INI"}},
        PlacementCase{"outside Windows 1252", {"Jean★.ini"}, {"Jean☃.ini"}, false, {"Jean★.ini"}},
        PlacementCase{
            "case pair where case counts", {"Lea.ini", "lea.ini"}, {"Lea.ini"}, false, {"=Lea.ini", "lea.ini"}},
        PlacementCase{"two copies in other cases", {"lea.ini"}, {"LEA.INI", "Lea.ini"}, false, {"lea.ini"}},
        PlacementCase{"case pair where case is ignored",
                      {"Lea.ini", "lea.ini", "tom.ini"},
                      {"Lea.ini"},
                      true,
                      {"!lea.ini", "!Lea.ini", "tom.ini"}},
        PlacementCase{"two pairs where case is ignored",
                      {"A.ini", "a.ini", "à.ini", "À.INI"},
                      {},
                      true,
                      {"!a.ini", "!A.ini", "!À.INI", "!à.ini"}},
        PlacementCase{"outside Windows 1252 where case is ignored",
                      {"Jean★.ini", "Jean☃.ini"},
                      {},
                      true,
                      {"Jean★.ini", "Jean☃.ini"}},
        PlacementCase{"copy in another case where case is ignored", {"map1.dat"}, {"MAP1.DAT"}, true, {"=MAP1.DAT"}}),
    test::CaseName());

}  // namespace
}  // namespace vorkan::backup
