/*
 * Tests createClass, which writes a new classN.ini under Classes using the lowest free number, and
 * readMaxClasses and setMaxClasses on Classes/info.ini. Class files are compared as exact CRLF
 * text: ten typed keys as given, then a fixed tail of zeros. Numbering cases show which existing
 * names count as taken. Refusal cases show that the error names the file and that nothing else is
 * created.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/settings/class_file.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::settings {
namespace {

using test::TempServer;

// The part every class file ends with: Locked, four startup items and Skill1 to Skill30, all 0.
// These 35 keys plus the ten typed keys make the 45 keys of the file.
std::string fixedTail() {
    std::string tail = "Locked=0\r\n[STARTUP]\r\nWeapon=0\r\nShield=0\r\nArmor=0\r\nHelmet=0\r\n[SKILLS]\r\n";
    for (int i = 1; i <= 30; ++i) tail += "Skill" + std::to_string(i) + "=0\r\n";
    return tail;
}

struct NumberingCase {
    std::string what;
    std::vector<std::string> existing;  // files under Classes/
    int first, second;
};

class ClassNumbering : public testing::TestWithParam<NumberingCase> {};

TEST_P(ClassNumbering, TwoSavesTakeTheFirstTwoFreeNumbers) {
    const auto& c = GetParam();
    TempServer server;
    server.makeFolder("Classes");
    for (const auto& name : c.existing) server.write("Classes/" + name, "[CLASS]\r\nName=x\r\n");

    // value() is the number chosen. The second save must see the file the first one wrote and take
    // the next free number.
    const auto first = createClass(server.store(), {});
    ASSERT_TRUE(first) << first.message();
    EXPECT_EQ(first.value(), c.first);
    const auto second = createClass(server.store(), {});
    ASSERT_TRUE(second) << second.message();
    EXPECT_EQ(second.value(), c.second);
    EXPECT_TRUE(server.exists("Classes/class" + std::to_string(c.second) + ".ini"));
}

// Names match without regard to case. A name counts only if it is "class", plain decimal digits
// and ".ini", so class01.ini does not take number 1 and both 0 and 1 stay free.
INSTANTIATE_TEST_SUITE_P(
    Cases, ClassNumbering,
    testing::Values(NumberingCase{"gap filled before higher numbers", {"class0.ini", "class1.ini", "class3.ini"}, 2, 4},
                    NumberingCase{"empty folder starts at zero", {}, 0, 1},
                    NumberingCase{"names match in any case", {"CLASS0.INI", "Class1.ini"}, 2, 3},
                    NumberingCase{"only plain decimal names count",
                                  {"class01.ini", "class0.txt", "classX.ini", "info.ini", "class.ini"},
                                  0,
                                  1}),
    test::CaseName{});

TEST(ClassFile, HoldsTheFortyFiveKeysInOrderAsTyped) {
    TempServer server;
    server.makeFolder("Classes");
    // The two sprites are numbers; the other fields are texts written as typed, with no trimming
    // or checks. Spaces around the name, "dix", an empty speed and "-4" all pass unchanged.
    ClassDraft draft{" Paladin ", 7, 1000, "12", "dix", "", "3", "1", "15", "-4"};
    ASSERT_TRUE(createClass(server.store(), draft));
    EXPECT_EQ(server.read("Classes/class0.ini"),
              "[CLASS]\r\nName= Paladin \r\nMaleSprite=7\r\nFemaleSprite=1000\r\nSTR=12\r\nDEF=dix\r\nSPEED=\r\n"
              "MAGI=3\r\nMAP=1\r\nX=15\r\nY=-4\r\n" +
                  fixedTail());
}

TEST(ClassFile, EmptyBoxesWriteEmptyKeysAndTheFixedZeros) {
    TempServer server;
    server.makeFolder("Classes");
    // A default draft writes sprites as 0, because they are numbers, and leaves every text key
    // empty.
    ASSERT_TRUE(createClass(server.store(), {}));
    EXPECT_EQ(server.read("Classes/class0.ini"),
              "[CLASS]\r\nName=\r\nMaleSprite=0\r\nFemaleSprite=0\r\nSTR=\r\nDEF=\r\nSPEED=\r\nMAGI=\r\nMAP=\r\n"
              "X=\r\nY=\r\n" +
                  fixedTail());
}

TEST(ClassFile, LeavesTheClassInformationFileAlone) {
    TempServer server;
    const std::string info = "[INFO]\r\nMaxClasses=0\r\n; kept as is";
    server.write("Classes/info.ini", info);
    server.write("Classes/class0.ini", "[CLASS]\r\nName=Guerrier\r\n");
    ASSERT_TRUE(createClass(server.store(), {}));
    // info.ini does not take a number and is never rewritten by createClass, even when MaxClasses
    // is lower than the class count.
    EXPECT_EQ(server.read("Classes/info.ini"), info);
    EXPECT_EQ(server.read("Classes/class0.ini"), "[CLASS]\r\nName=Guerrier\r\n");
}

TEST(ClassInfo, MaxClassesIsReadAsAWholeNumberAndSetInPlace) {
    TempServer server;
    EXPECT_EQ(readMaxClasses(server.store()), std::nullopt);
    // Surrounding spaces and quotes are removed before reading. Words, empty text and a value too
    // large to be read all give nullopt.
    for (const auto& [stored, expected] :
         std::initializer_list<std::pair<const char*, std::optional<int>>>{{"4", 4},
                                                                           {" 12 ", 12},
                                                                           {"\"3\"", 3},
                                                                           {"quatre", std::nullopt},
                                                                           {"", std::nullopt},
                                                                           {"99999999999", std::nullopt}}) {
        server.write("Classes/info.ini", std::string("[INFO]\r\nMaxClasses=") + stored + "\r\n");
        EXPECT_EQ(readMaxClasses(server.store()), expected) << stored;
    }
    server.write("Classes/info.ini", "; classes\r\n[INFO]\r\nMaxClasses=1\r\nAutre=x\r\n");
    ASSERT_TRUE(setMaxClasses(server.store(), 3));
    // Only the value changes; the comment line and the other key keep their place and bytes.
    EXPECT_EQ(server.read("Classes/info.ini"), "; classes\r\n[INFO]\r\nMaxClasses=3\r\nAutre=x\r\n");
}

TEST(ClassFile, RefusedWriteNamesTheFileAndMakesNothing) {
    struct Setup {
        const char* what;
        void (*prepare)(const TempServer&);
    };
    const Setup setups[] = {
        {"no Classes folder", [](const TempServer&) {}},
        {"Classes is a file", [](const TempServer& s) { s.write("Classes", "not a folder"); }},
        {"a folder stands where the file goes", [](const TempServer& s) { s.makeFolder("Classes/class0.ini"); }},
    };
    for (const auto& setup : setups) {
        TempServer server;
        setup.prepare(server);
        ClassDraft mage;
        mage.name = "Mage";
        const auto created = createClass(server.store(), mage);
        ASSERT_FALSE(created) << setup.what;
        // Every setup leaves number 0 free, so the message names class0.ini. Even a folder named
        // class0.ini does not count as taken.
        EXPECT_NE(created.message().find("class0.ini"), std::string::npos) << setup.what << ": " << created.message();
        // A failed write does not fall back to the next number.
        EXPECT_FALSE(server.exists("Classes/class1.ini")) << setup.what;
    }
}

}  // namespace
}  // namespace vorkan::settings
