/*
 * Tests for loadIniForm and saveIniForm using two form descriptions. serverMessagesForm has twelve
 * keys under [Messages] in Messages.ini; statGainsForm has fifteen boxes, five AddPer keys in each
 * of HP, MP and SP in Stats.ini. Loading returns one text per field. Saving takes both the loaded
 * texts and the edited ones. The cases show that unchanged fields keep their exact bytes, changed
 * fields get a rewritten line, and missing keys or sections are appended in form order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "launcher/settings/server_messages.h"
#include "launcher/settings/stat_gains.h"
#include "support/temp_server.h"

namespace vorkan::settings {
namespace {

using test::TempServer;
using Texts = std::vector<std::string>;

// Missing keys load as "". The order is soin, kick, kill, level, inv, casesoin, mort, porte,
// udissoute, mapoff, pasdejoueurs, langage, so kick is index 1 and langage is index 11.
TEST(ServerMessages, MissingKeysLoadEmptyAndSavingAddsThemInOrder) {
    TempServer server;
    server.write("Messages.ini", "[Messages]\r\nkick=a ete expulse\r\nlangage=Poli !\r\n");
    auto texts = loadIniForm(server.store(), serverMessagesForm()).value();
    EXPECT_EQ(texts, (Texts{"", "a ete expulse", "", "", "", "", "", "", "", "", "", "Poli !"}));

    const auto shown = texts;
    texts[0] = "Soigne";
    ASSERT_TRUE(saveIniForm(server.store(), serverMessagesForm(), shown, texts));
    // Existing lines stay in place. soin is written with its new value, and the other missing keys
    // follow it in form order.
    EXPECT_EQ(server.read("Messages.ini"),
              "[Messages]\r\nkick=a ete expulse\r\nlangage=Poli !\r\nsoin=Soigne\r\nkill=\r\nlevel=\r\ninv=\r\n"
              "casesoin=\r\nmort=\r\nporte=\r\nudissoute=\r\nmapoff=\r\npasdejoueurs=\r\n");
}

// File, section and key names match without regard to case. The loaded value loses its quotes and
// surrounding spaces. "  Bonjour " differs from the loaded "Bonjour", so the line is rewritten
// unquoted, with the spaces as typed and the stored key spelling SOIN.
TEST(ServerMessages, ReadTrimmedWrittenAsTyped) {
    TempServer server;
    server.write("messages.INI", "[messages]\r\nSOIN = \"  Bonjour \"\r\n");
    const auto shown = loadIniForm(server.store(), serverMessagesForm()).value();
    EXPECT_EQ(shown.front(), "Bonjour");

    Texts texts(12);
    texts[0] = "  Bonjour ";
    ASSERT_TRUE(saveIniForm(server.store(), serverMessagesForm(), shown, texts));
    const std::string start = "[messages]\r\nSOIN=  Bonjour \r\nkick=\r\n";
    EXPECT_EQ(server.read("messages.INI").substr(0, start.size()), start);
}

TEST(ServerMessages, MissingFileIsCreatedWithTheTwelveKeys) {
    TempServer server;
    // With no file, all twelve texts load empty, and saving creates the file with every key in
    // form order.
    EXPECT_EQ(loadIniForm(server.store(), serverMessagesForm()).value(), Texts(12));
    ASSERT_TRUE(saveIniForm(server.store(), serverMessagesForm(), Texts(12), Texts(12)));
    EXPECT_EQ(server.read("Messages.ini"),
              "[Messages]\r\nsoin=\r\nkick=\r\nkill=\r\nlevel=\r\ninv=\r\ncasesoin=\r\nmort=\r\nporte=\r\n"
              "udissoute=\r\nmapoff=\r\npasdejoueurs=\r\nlangage=\r\n");
}

// The boxes run HP 0–4, MP 5–9 and SP 10–14, so index 0 is HP AddPerLevel and index 14 is SP
// AddPerSpeed. The missing HP and SP sections are appended after MP.
TEST(StatGains, OnlyMpLoadsBoxesSixToTenAndSavingAddsHpAndSp) {
    TempServer server;
    server.write("Stats.ini",
                 "[MP]\r\nAddPerLevel=5\r\nAddPerStr=0\r\nAddPerDef=1\r\nAddPerMagi=3\r\nAddPerSpeed=2\r\n");
    auto gains = loadIniForm(server.store(), statGainsForm()).value();
    EXPECT_EQ(gains, (Texts{"", "", "", "", "", "5", "0", "1", "3", "2", "", "", "", "", ""}));

    const auto shown = gains;
    gains[0] = "10";
    gains[14] = "x";
    ASSERT_TRUE(saveIniForm(server.store(), statGainsForm(), shown, gains));
    EXPECT_EQ(server.read("Stats.ini"),
              "[MP]\r\nAddPerLevel=5\r\nAddPerStr=0\r\nAddPerDef=1\r\nAddPerMagi=3\r\nAddPerSpeed=2\r\n"
              "[HP]\r\nAddPerLevel=10\r\nAddPerStr=\r\nAddPerDef=\r\nAddPerMagi=\r\nAddPerSpeed=\r\n"
              "[SP]\r\nAddPerLevel=\r\nAddPerStr=\r\nAddPerDef=\r\nAddPerMagi=\r\nAddPerSpeed=x\r\n");
}

// A comment line, spaces around =, a foreign section and a final line with no CRLF all survive a
// save where nothing changed.
TEST(StatGains, SavingUnchangedBoxesKeepsEveryByte) {
    TempServer server;
    const std::string stats =
        "; gains\r\n[HP]\r\nAddPerLevel = 10\r\nAddPerStr=2\r\nAddPerDef=1\r\nAddPerMagi=0\r\nAddPerSpeed=0\r\n"
        "[Autre]\r\ncle=valeur\r\n[MP]\r\nAddPerLevel=5\r\nAddPerStr=0\r\nAddPerDef=0\r\nAddPerMagi=3\r\nAddPerSpeed=0\r\n"
        "[SP]\r\nAddPerLevel=4\r\nAddPerStr=1\r\nAddPerDef=0\r\nAddPerMagi=0\r\nAddPerSpeed=2";
    server.write("Stats.ini", stats);
    const auto shown = loadIniForm(server.store(), statGainsForm()).value();
    ASSERT_TRUE(saveIniForm(server.store(), statGainsForm(), shown, shown));
    EXPECT_EQ(server.read("Stats.ini"), stats);
}

TEST(ServerMessages, OpenThenSaveKeepsQuotesAndSpaces) {
    TempServer server;
    const std::string messages =
        "[Messages]\r\nsoin=\" a \xE9t\xE9 soign\xE9 \"\r\nkick = expuls\xE9  \r\nkill=\" a \xE9t\xE9 tu\xE9 par \"\r\n"
        "level='Niveau ! '\r\ninv=plein\r\ncasesoin=x\r\nmort=x\r\nporte=x\r\nudissoute=x\r\nmapoff=x\r\n"
        "pasdejoueurs=x\r\nlangage=" +
        std::string(6000, 'l') + "\r\n";
    server.write("Messages.ini", messages);
    const auto shown = loadIniForm(server.store(), serverMessagesForm()).value();
    // kill loads without its quotes or outer spaces. Saved unchanged, it keeps them in the file.
    EXPECT_EQ(shown[2], "a \xE9t\xE9 tu\xE9 par");
    ASSERT_TRUE(saveIniForm(server.store(), serverMessagesForm(), shown, shown));
    EXPECT_EQ(server.read("Messages.ini"), messages);

    auto edited = shown;
    // Index 4 is inv. Only that line may change; the quoted and padded lines around it stay as
    // they were.
    edited[4] = "Sac plein";
    ASSERT_TRUE(saveIniForm(server.store(), serverMessagesForm(), shown, edited));
    auto expected = messages;
    expected.replace(expected.find("inv=plein"), 9, "inv=Sac plein");
    EXPECT_EQ(server.read("Messages.ini"), expected);
}

TEST(IniForms, RefusedWriteNamesTheFile) {
    TempServer server;
    server.makeFolder("Stats.ini");
    // With a folder in place of Stats.ini, the result is false and message() names the file.
    const auto saved = saveIniForm(server.store(), statGainsForm(), Texts(15), Texts(15));
    ASSERT_FALSE(saved);
    EXPECT_NE(saved.message().find("Stats.ini"), std::string::npos) << saved.message();
}

}  // namespace
}  // namespace vorkan::settings
