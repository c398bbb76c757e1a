#include <gtest/gtest.h>

#include <string>

#include "launcher/settings/data_config.h"
#include "support/case_name.h"
#include "support/temp_server.h"

namespace vorkan::settings {
namespace {

using S = DataSetting;

// Every key the editor knows, in canonical form, among keys it does not know.
const std::string kFullDataIni =
    "; configuration du serveur\r\n"
    "[CONFIG]\r\n"
    "GameName=Royaume de Vorkan\r\n"
    "WebSite=http://jeu.example\r\n"
    "Port=4000\r\n"
    "HPRegen=1\r\n"
    "MPRegen=0\r\n"
    "Scrolling=1\r\n"
    "Scripting=0\r\n"
    "Motd=Bienvenue \xE0 tous\r\n"
    "\r\n"
    "[MAX]\r\n"
    "MAX_PLAYERS=50\r\n"
    "MAX_ITEMS=24\r\n"
    "MAX_NPCS=12\r\n"
    "MAX_SHOPS=6\r\n"
    "MAX_SPELLS=10\r\n"
    "MAX_MAPS=30\r\n"
    "MAX_MAP_ITEMS=20\r\n"
    "MAX_GUILDS=10\r\n"
    "MAX_GUILD_MEMBERS=15\r\n"
    "MAX_EMOTICONS=11\r\n"
    "MAX_LEVEL=100\r\n"
    "MAX_PARTY_MEMBERS=4\r\n"
    "\r\n"
    "[niveau]\r\n"
    "PK=10\r\n"
    "BEPKED=5\r\n"
    "\r\n"
    "[AJOUT]\r\n"
    "PARTYRANGELVL=8\r\n"
    "NiveauMineMAX=30\r\n"
    "TaillePersos=1\r\n"
    "\r\n"
    "[AUTRE]\r\n"
    "cle = valeur gardee \r\n";

TEST(DataConfig, LoadsEveryKnownKey) {
    test::TempServer server;
    server.write("Data.ini", kFullDataIni);
    const auto values = loadDataConfig(server.store());
    const std::pair<S, const char*> expected[] = {
        {S::GameName, "Royaume de Vorkan"}, {S::WebSite, "http://jeu.example"}, {S::Port, "4000"},
        {S::HpRegen, "ON"}, {S::MpRegen, "OFF"}, {S::Scrolling, "ON"}, {S::Scripting, "OFF"},
        {S::MaxPlayers, "50"}, {S::MaxItems, "24"}, {S::MaxNpcs, "12"}, {S::MaxShops, "6"},
        {S::MaxSpells, "10"}, {S::MaxMaps, "30"}, {S::MaxMapItems, "20"}, {S::MaxGuilds, "10"},
        {S::MaxGuildMembers, "15"}, {S::MaxEmoticons, "11"}, {S::MaxLevel, "100"},
        {S::MaxPartyMembers, "4"}, {S::PkLevel, "10"}, {S::BePkedLevel, "5"}, {S::PartyRangeLevel, "8"},
        {S::MineMaxLevel, "30"},
    };
    for (const auto& [setting, value] : expected) {
        EXPECT_EQ(values[setting], value) << "setting " << static_cast<int>(setting);
    }
}

TEST(DataConfig, SavingWhatWasLoadedKeepsTheFileByteForByte) {
    test::TempServer server;
    server.write("Data.ini", kFullDataIni);
    ASSERT_TRUE(saveDataConfig(server.store(), loadDataConfig(server.store())));
    EXPECT_EQ(server.read("Data.ini"), kFullDataIni);
}

TEST(DataConfig, MissingFileLoadsEmptyTextsAndSwitchesOff) {
    test::TempServer server;
    const auto values = loadDataConfig(server.store());
    for (const auto& read : kDataReads) {
        EXPECT_EQ(values[read.setting], read.isSwitch ? "OFF" : "") << read.key;
    }
}

TEST(DataConfig, GameNameLosesItsSurroundingSpacesOnly) {
    test::TempServer server;
    server.write("Data.ini", "[CONFIG]\r\nGameName=\"  Mon jeu \"\r\nPort=\" 40 \"\r\n");
    const auto values = loadDataConfig(server.store());
    EXPECT_EQ(values[S::GameName], "Mon jeu");
    EXPECT_EQ(values[S::Port], " 40 ");
}

TEST(DataConfig, ExistingKeyIsRewrittenOnItsOwnLine) {
    test::TempServer server;
    server.write("Data.ini", "[MAX]\r\nMAX_PLAYERS=50\r\nMAX_ITEMS=24\r\n");
    auto values = loadDataConfig(server.store());
    EXPECT_EQ(values[S::MaxPlayers], "50");
    values[S::MaxPlayers] = "60";
    ASSERT_TRUE(saveDataConfig(server.store(), values));
    const std::string saved = server.read("Data.ini");
    EXPECT_EQ(saved.rfind("[MAX]\r\nMAX_PLAYERS=60\r\nMAX_ITEMS=24\r\n", 0), 0u) << saved;
    EXPECT_EQ(saved.find("Max_Players"), std::string::npos) << saved;
}

TEST(DataConfig, MissingKeyIsAddedAtTheEndOfItsSectionInTheWrittenSpelling) {
    test::TempServer server;
    server.write("Data.ini", "[AJOUT]\r\nPARTYRANGELVL=10\r\nTaillePersos=0\r\n[AUTRE]\r\nx=1\r\n");
    auto values = loadDataConfig(server.store());
    EXPECT_EQ(values[S::MineMaxLevel], "");
    values[S::MineMaxLevel] = "30";
    ASSERT_TRUE(saveDataConfig(server.store(), values));
    const std::string saved = server.read("Data.ini");
    EXPECT_NE(saved.find("[AJOUT]\r\nPARTYRANGELVL=10\r\nTaillePersos=0\r\nNiveauMineMax=30\r\n[AUTRE]\r\nx=1\r\n"),
              std::string::npos)
        << saved;
}

TEST(DataConfig, SavingWithoutAFileWritesEverySectionInOrder) {
    test::TempServer server;
    auto values = loadDataConfig(server.store());
    values[S::GameName] = "Jeu";
    values[S::HpRegen] = "ON";
    values[S::MaxLevel] = "99";
    ASSERT_TRUE(saveDataConfig(server.store(), values));
    EXPECT_EQ(server.read("Data.ini"),
              "[CONFIG]\r\nGameName=Jeu\r\nwebsite=\r\nport=\r\nHPRegen=1\r\nMPRegen=0\r\nScrolling=0\r\nScripting=0\r\n"
              "[MAX]\r\nMax_Players=\r\nMax_Items=\r\nMax_NPCS=\r\nMAX_SHOPS=\r\nMAX_SPELLS=\r\nMAX_MAPS=\r\n"
              "MAX_MAP_ITEMS=\r\nMAX_GUILDS=\r\nMAX_GUILD_MEMBERS=\r\nMAX_EMOTICONS=\r\nMAX_LEVEL=99\r\n"
              "MAX_PARTY_MEMBERS=\r\n"
              "[niveau]\r\nPK=\r\nBEPKED=\r\n"
              "[AJOUT]\r\nPARTYRANGELVL=\r\nNiveauMineMax=\r\n");
}

TEST(DataConfig, AFailedSaveNamesTheFile) {
    test::TempServer server;
    server.makeFolder("Data.ini");
    const Status saved = saveDataConfig(server.store(), DataValues{});
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("Data.ini"), std::string::npos) << saved.message();
}

struct SwitchCase {
    const char* what;
    const char* text;
    const char* expected;
};

class SwitchShown : public ::testing::TestWithParam<SwitchCase> {};
TEST_P(SwitchShown, IsOnOnlyForTheNumberOne) {
    EXPECT_EQ(switchShown(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(StoredValues, SwitchShown,
                         ::testing::Values(SwitchCase{"one", "1", "ON"}, SwitchCase{"zero", "0", "OFF"},
                                           SwitchCase{"yes", "yes", "OFF"}, SwitchCase{"empty", "", "OFF"},
                                           SwitchCase{"two", "2", "OFF"}, SwitchCase{"ten", "10", "OFF"},
                                           SwitchCase{"leading zero", "01", "ON"},
                                           SwitchCase{"trailing letters", "1x", "OFF"},
                                           SwitchCase{"minus one", "-1", "OFF"}),
                         test::CaseName{});

class SwitchStored : public ::testing::TestWithParam<SwitchCase> {};
TEST_P(SwitchStored, IsOneOnlyForCapitalOn) {
    EXPECT_EQ(switchStored(GetParam().text), GetParam().expected);
}
INSTANTIATE_TEST_SUITE_P(ShownTexts, SwitchStored,
                         ::testing::Values(SwitchCase{"ON", "ON", "1"}, SwitchCase{"on", "on", "0"},
                                           SwitchCase{"On", "On", "0"}, SwitchCase{"OFF", "OFF", "0"},
                                           SwitchCase{"spaced ON", " ON", "0"}, SwitchCase{"empty", "", "0"}),
                         test::CaseName{});

}  // namespace
}  // namespace vorkan::settings
