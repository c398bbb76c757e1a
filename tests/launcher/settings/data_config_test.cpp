/*
 * Tests loading and saving Data.ini through a DataValues table indexed by DataSetting.
 * loadDataConfig turns stored values into the texts the window shows, with switches as ON or OFF.
 * saveDataConfig takes both the shown and the edited values and writes only the settings whose
 * text changed, keeping the rest of the file byte for byte. checkDataNumbers refuses changed
 * numeric texts that are not whole numbers. switchShown and switchStored convert switch values
 * between stored and shown form.
 */
#include <gtest/gtest.h>

#include <set>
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
    const auto values = loadDataConfig(server.store()).value();
    const std::pair<S, const char*> expected[] = {
        {S::GameName, "Royaume de Vorkan"},
        {S::WebSite, "http://jeu.example"},
        {S::Port, "4000"},
        {S::HpRegen, "ON"},
        {S::MpRegen, "OFF"},
        {S::Scrolling, "ON"},
        {S::Scripting, "OFF"},
        {S::MaxPlayers, "50"},
        {S::MaxItems, "24"},
        {S::MaxNpcs, "12"},
        {S::MaxShops, "6"},
        {S::MaxSpells, "10"},
        {S::MaxMaps, "30"},
        {S::MaxMapItems, "20"},
        {S::MaxGuilds, "10"},
        {S::MaxGuildMembers, "15"},
        {S::MaxEmoticons, "11"},
        {S::MaxLevel, "100"},
        {S::MaxPartyMembers, "4"},
        {S::PkLevel, "10"},
        {S::BePkedLevel, "5"},
        {S::PartyRangeLevel, "8"},
        {S::MineMaxLevel, "30"},
    };
    for (const auto& [setting, value] : expected) {
        // Switches stored as 1 or 0 are shown as ON or OFF; every other value is shown as stored.
        EXPECT_EQ(values[setting], value) << "setting " << static_cast<int>(setting);
    }
}

TEST(DataConfig, SavingWhatWasLoadedKeepsTheFileByteForByte) {
    test::TempServer server;
    server.write("Data.ini", kFullDataIni);
    const auto loaded = loadDataConfig(server.store()).value();
    // Passing the loaded values as both shown and edited means nothing changed. The comment, blank
    // lines, the unknown section and its spacing must survive exactly.
    ASSERT_TRUE(saveDataConfig(server.store(), loaded, loaded));
    EXPECT_EQ(server.read("Data.ini"), kFullDataIni);
}

// Values the window cannot show as stored: longer than the launcher reads,
// quoted, spaced, a switch that is neither 0 nor 1.
std::string oddDataIni(const std::string& maxItemsLine) {
    std::string file = kFullDataIni;
    const auto replace = [&](const std::string& from, const std::string& to) {
        file.replace(file.find(from), from.size(), to);
    };
    // The value is far longer than the 4999 characters the load keeps.
    replace("GameName=Royaume de Vorkan", "GameName=" + std::string(10000, 'n'));
    replace("WebSite=http://jeu.example", "WebSite=\"http://jeu.example\"");
    replace("Port=4000", "Port = ' 4000 '  ");
    replace("HPRegen=1", "HPRegen=yes");
    replace("MPRegen=0", "MPRegen=\"1\"");
    replace("MAX_ITEMS=24", maxItemsLine);
    replace("NiveauMineMAX=30", "NiveauMineMAX=trente");
    return file;
}

TEST(DataConfig, SavingWritesOnlyTheKeysTheUserChanged) {
    test::TempServer server;
    server.write("Data.ini", oddDataIni("MAX_ITEMS=24"));
    const auto shown = loadDataConfig(server.store()).value();
    // The 10000-character name is shown cut to 4999 characters, and "yes" is shown OFF.
    EXPECT_EQ(shown[S::GameName].size(), 4999u);
    EXPECT_EQ(shown[S::HpRegen], "OFF");
    ASSERT_TRUE(saveDataConfig(server.store(), shown, shown));
    // The shown texts differ from the stored ones, yet nothing is rewritten, because saving
    // compares shown with edited and not with the file.
    EXPECT_EQ(server.read("Data.ini"), oddDataIni("MAX_ITEMS=24"));

    auto edited = shown;
    edited[S::MaxItems] = "30";
    ASSERT_TRUE(saveDataConfig(server.store(), shown, edited));
    // Only the MAX_ITEMS line changes; the quoted, spaced and cut values elsewhere keep their
    // stored bytes.
    EXPECT_EQ(server.read("Data.ini"), oddDataIni("MAX_ITEMS=30"));
}

TEST(DataConfig, ANulByteEndsItsValueAndNoLongerStopsSaves) {
    test::TempServer server;
    const std::string withNul =
        std::string(kFullDataIni).replace(kFullDataIni.find("Vorkan"), 6, std::string("Vor\0kan", 7));
    server.write("Data.ini", withNul);
    const auto shown = loadDataConfig(server.store()).value();
    // The shown value ends at the NUL.
    EXPECT_EQ(shown[S::GameName], "Royaume de Vor");
    auto edited = shown;
    edited[S::MaxItems] = "30";
    ASSERT_TRUE(saveDataConfig(server.store(), shown, edited));
    auto expected = withNul;
    expected.replace(expected.find("MAX_ITEMS=24"), 12, "MAX_ITEMS=30");
    // Saving another key works, and the NUL stays in the file unchanged.
    EXPECT_EQ(server.read("Data.ini"), expected);
}

TEST(DataConfig, MissingFileLoadsEmptyTextsAndSwitchesOff) {
    test::TempServer server;
    // A missing file still loads successfully.
    const auto values = loadDataConfig(server.store()).value();
    const std::set<S> switches = {S::HpRegen, S::MpRegen, S::Scrolling, S::Scripting};
    for (std::size_t i = 0; i < kDataSettingCount; ++i) {
        const auto setting = static_cast<S>(i);
        // Every setting is empty except the four switches, which show OFF.
        EXPECT_EQ(values[setting], switches.count(setting) ? "OFF" : "") << "setting " << i;
    }
}

TEST(DataConfig, GameNameLosesItsSurroundingSpacesOnly) {
    test::TempServer server;
    server.write("Data.ini", "[CONFIG]\r\nGameName=\"  Mon jeu \"\r\nPort=\" 40 \"\r\n");
    const auto values = loadDataConfig(server.store()).value();
    // Quotes and surrounding spaces are removed from GameName. Port loses only its quotes, so
    // trimming is particular to GameName.
    EXPECT_EQ(values[S::GameName], "Mon jeu");
    EXPECT_EQ(values[S::Port], " 40 ");
}

TEST(DataConfig, ExistingKeyIsRewrittenOnItsOwnLine) {
    test::TempServer server;
    server.write("Data.ini", "[MAX]\r\nMAX_PLAYERS=50\r\nMAX_ITEMS=24\r\n");
    const auto shown = loadDataConfig(server.store()).value();
    EXPECT_EQ(shown[S::MaxPlayers], "50");
    auto values = shown;
    values[S::MaxPlayers] = "60";
    ASSERT_TRUE(saveDataConfig(server.store(), shown, values));
    const std::string saved = server.read("Data.ini");
    // rfind with a position of 0 checks that the saved text starts with this exact prefix. The key
    // keeps its place and the file's spelling.
    EXPECT_EQ(saved.rfind("[MAX]\r\nMAX_PLAYERS=60\r\nMAX_ITEMS=24\r\n", 0), 0u) << saved;
    // The spelling used for new keys must not replace the file's existing MAX_PLAYERS.
    EXPECT_EQ(saved.find("Max_Players"), std::string::npos) << saved;
}

TEST(DataConfig, MissingKeyIsAddedAtTheEndOfItsSectionInTheWrittenSpelling) {
    test::TempServer server;
    server.write("Data.ini", "[AJOUT]\r\nPARTYRANGELVL=10\r\nTaillePersos=0\r\n[AUTRE]\r\nx=1\r\n");
    const auto shown = loadDataConfig(server.store()).value();
    EXPECT_EQ(shown[S::MineMaxLevel], "");
    auto values = shown;
    values[S::MineMaxLevel] = "30";
    ASSERT_TRUE(saveDataConfig(server.store(), shown, values));
    const std::string saved = server.read("Data.ini");
    // The new key goes after the last key of [AJOUT], before the next section header. It uses the
    // written spelling NiveauMineMax, not the loaded NiveauMineMAX.
    EXPECT_NE(saved.find("[AJOUT]\r\nPARTYRANGELVL=10\r\nTaillePersos=0\r\nNiveauMineMax=30\r\n[AUTRE]\r\nx=1\r\n"),
              std::string::npos)
        << saved;
}

TEST(DataConfig, SavingWithoutAFileWritesEverySectionInOrder) {
    test::TempServer server;
    const auto shown = loadDataConfig(server.store()).value();
    auto values = shown;
    values[S::GameName] = "Jeu";
    values[S::HpRegen] = "ON";
    values[S::MaxLevel] = "99";
    ASSERT_TRUE(saveDataConfig(server.store(), shown, values));
    // With no file, every known key is written in four sections, in order. Unedited texts are
    // written empty and unedited switches as 0, with the written spellings such as website and
    // Max_Players.
    EXPECT_EQ(
        server.read("Data.ini"),
        "[CONFIG]\r\nGameName=Jeu\r\nwebsite=\r\nport=\r\nHPRegen=1\r\nMPRegen=0\r\nScrolling=0\r\nScripting=0\r\n"
        "[MAX]\r\nMax_Players=\r\nMax_Items=\r\nMax_NPCS=\r\nMAX_SHOPS=\r\nMAX_SPELLS=\r\nMAX_MAPS=\r\n"
        "MAX_MAP_ITEMS=\r\nMAX_GUILDS=\r\nMAX_GUILD_MEMBERS=\r\nMAX_EMOTICONS=\r\nMAX_LEVEL=99\r\n"
        "MAX_PARTY_MEMBERS=\r\n"
        "[niveau]\r\nPK=\r\nBEPKED=\r\n"
        "[AJOUT]\r\nPARTYRANGELVL=\r\nNiveauMineMax=\r\n");
}

TEST(DataConfig, AFailedSaveNamesTheFile) {
    test::TempServer server;
    // A folder standing at Data.ini makes the write fail.
    server.makeFolder("Data.ini");
    const Status saved = saveDataConfig(server.store(), DataValues{}, DataValues{});
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("Data.ini"), std::string::npos) << saved.message();
}

using vorkan::test::operator<<;  // cases print as their `what`

struct NumberCase {
    const char* what;
    const char* shown;
    const char* edited;
    bool accepted;
};

class NumberCheck : public ::testing::TestWithParam<NumberCase> {};
// Checked for three numeric settings. Only an edited text that differs from the shown text is
// checked, so stored words left untouched pass.
TEST_P(NumberCheck, RefusesChangedTextsThatAreNoWholeNumber) {
    const auto& c = GetParam();
    for (const S setting : {S::MaxItems, S::Port, S::MineMaxLevel}) {
        DataValues shown, edited;
        shown[setting] = c.shown;
        edited[setting] = c.edited;
        EXPECT_EQ(checkDataNumbers(shown, edited).ok(), c.accepted) << static_cast<int>(setting);
    }
}
// Digits and negative whole numbers pass. Words, emptied boxes, a leading space and decimals are
// refused when they are changes.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberCheck,
    ::testing::Values(NumberCase{"digits", "", "20", true}, NumberCase{"negative", "5", "-3", true},
                      NumberCase{"words", "24", "vingt", false}, NumberCase{"emptied", "24", "", false},
                      NumberCase{"spaced", "24", " 24", false}, NumberCase{"decimal", "24", "2.5", false},
                      NumberCase{"untouched stored words", "abc", "abc", true}),
    test::CaseName{});

TEST(NumberCheck, NamesEveryRefusedFieldAndLeavesTextSettingsAlone) {
    DataValues shown, edited;
    edited[S::MaxItems] = "vingt";
    edited[S::MaxPartyMembers] = "4 ou 5";
    edited[S::GameName] = "Jeu";
    edited[S::WebSite] = "site";
    const Status checked = checkDataNumbers(shown, edited);
    ASSERT_FALSE(checked);
    // Each refused field appears as its label and text in « » quotes; the label is matched
    // exactly, double space included.
    EXPECT_NE(checked.message().find("« Max Items » : « vingt »"), std::string::npos) << checked.message();
    EXPECT_NE(checked.message().find("« membres max  de l'union » : « 4 ou 5 »"), std::string::npos);
    // GameName and WebSite are text settings and never checked.
    EXPECT_EQ(checked.message().find("Jeu"), std::string::npos);
    edited[S::MaxItems] = edited[S::MaxPartyMembers] = "";
    // With shown equal to edited, nothing changed, so even emptied numeric fields pass.
    EXPECT_TRUE(checkDataNumbers(edited, edited));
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
// A stored value is ON only when it reads as the whole number 1. "01" counts, while "1x", "10",
// "-1" and words are OFF.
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
// Only the exact text "ON" is stored as "1"; any other case or a leading space gives "0".
INSTANTIATE_TEST_SUITE_P(ShownTexts, SwitchStored,
                         ::testing::Values(SwitchCase{"ON", "ON", "1"}, SwitchCase{"on", "on", "0"},
                                           SwitchCase{"On", "On", "0"}, SwitchCase{"OFF", "OFF", "0"},
                                           SwitchCase{"spaced ON", " ON", "0"}, SwitchCase{"empty", "", "0"}),
                         test::CaseName{});

}  // namespace
}  // namespace vorkan::settings
