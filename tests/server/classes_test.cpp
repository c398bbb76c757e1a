/*
 * Checks how class data is read from the server store. A class's name is the Name key of its
 * numbered class file, found whatever the case of the folder and file names. A listing of the
 * class files maps each number to its file and gives the same name as a lookup by number.
 * MaxClasses is read from the info file as raw text, cut to a length limit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "server/classes.h"
#include "store/server_store.h"
#include "support/temp_server.h"

namespace vorkan::server {
namespace {

TEST(Classes, ClassNameComesFromTheClassFile) {
    test::TempServer server;
    server.write("classes/CLASS2.INI", "[CLASS]\r\nName=Pr\xEAtre\r\n");
    server.write("classes/Class3.ini", "[CLASS]\r\nSprite=4\r\n");
    EXPECT_EQ(className(server.store(), 2, kOfflineValueLimit), "Pr\xEAtre");
    // A file without a Name key and a number with no file both give empty text.
    EXPECT_EQ(className(server.store(), 3, kOfflineValueLimit), "");
    EXPECT_EQ(className(server.store(), 4, kOfflineValueLimit), "");
}

TEST(Classes, TheNameFoundByAListingIsTheOneFoundByNumber) {
    test::TempServer server;
    server.write("Classes/class0.ini", "[CLASS]\r\nName=Guerrier\r\n");
    // The 300-character name lets the last check show the limit: a limit of 10 keeps the first 10
    // characters.
    server.write("Classes/Class12.INI", "[CLASS]\r\nName=" + std::string(300, 'x') + "\r\n");
    const auto listed = listClassFiles(server.store());
    ASSERT_EQ(listed.byNumber().size(), 2u);
    for (const auto& [number, file] : listed.byNumber()) {
        EXPECT_EQ(className(file, kOfflineValueLimit), className(server.store(), number, kOfflineValueLimit)) << number;
    }
    EXPECT_EQ(className(*listed.file(12), 10), std::string(10, 'x'));
}

TEST(Classes, FileNameAndMaxClassesAsTheClassEditorWritesThem) {
    EXPECT_EQ(classFileName(0), "Classes\\class0.ini");
    EXPECT_EQ(classFileName(31), "Classes\\class31.ini");

    test::TempServer server;
    // value() is an optional: nullopt when the file is absent or lacks the key, otherwise the text
    // as written, with no number parsing; a limit of 2 keeps "12".
    EXPECT_EQ(maxClassesText(server.store(), kLauncherValueLimit).value(), std::nullopt);
    server.write("classes/INFO.ini", "[INFO]\r\nMaxClasses=12abc\r\n");
    EXPECT_EQ(maxClassesText(server.store(), kLauncherValueLimit).value(), "12abc");
    EXPECT_EQ(maxClassesText(server.store(), 2).value(), "12");
    server.write("classes/INFO.ini", "[INFO]\r\n");
    EXPECT_EQ(maxClassesText(server.store(), kLauncherValueLimit).value(), std::nullopt);
    std::filesystem::remove(server.root() / "classes" / "INFO.ini");
    // A folder in place of the info file makes the result a failure whose message names that path.
    server.makeFolder("classes/INFO.ini");
    const auto folder = maxClassesText(server.store(), kLauncherValueLimit);
    ASSERT_FALSE(folder.ok());
    EXPECT_NE(folder.message().find("INFO.ini » n'est pas un fichier"), std::string::npos) << folder.message();
}

}  // namespace
}  // namespace vorkan::server
