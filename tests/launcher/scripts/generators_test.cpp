/*
 * Checks the text builders questCode, guildBlockCode and levelBlockCode, which turn form fields
 * held as strings into branches of a Case script with CRLF line ends. Fields are pasted in as
 * typed: empty fields leave gaps in the code, and quotes inside messages are not escaped. Quest
 * code holds two cases. Case 0 gives or completes the quest within a time window; Case 1 hands
 * over a second item.
 */
#include <gtest/gtest.h>

#include "launcher/scripts/generators.h"
#include "support/case_name.h"

namespace vorkan::scripts {
namespace {

// Number 7 names the variable "Quest7". The reward item 12 appears only in the completion call and
// the second item 3 only in Case 1, while the giving call passes 0, 0.
TEST(QuestCode, FillsBothBranchesFromTheForm) {
    QuestInputs in;
    in.name = "La cl\xE9";
    in.number = "7";
    in.giveWords = "Trouve la cl\xE9 !";
    in.doneWords = "Merci !";
    in.rewardItem = "12";
    in.secondWords = "Voici la cl\xE9.";
    in.secondItem = "3";
    in.secondItemName = "cl\xE9";
    // Trailing spaces before some line ends and the mix of index and Index are part of the
    // expected text, since the comparison is exact.
    EXPECT_EQ(questCode(in),
              "Case 0\r\n"
              "'La cl\xE9\r\n"
              "If Time > \"15:00:00\" And Time < \"17:00:00\"  Then\r\n"
              "If GetVar(\"QUESTS.ini\", GetPlayerName(index), \"Quest7\") = 0 Then \r\n"
              "Call Quest(Index,7, 0, 0)\r\n"
              "Call PanneauMsg(Index, \"Trouve la cl\xE9 !\")\r\n"
              "End If\r\n"
              "If GetVar(\"QUESTS.ini\", GetPlayerName(Index), \"Quest7\") = 2 Then\r\n"
              "Call Quest(Index,7,12, 2)\r\n"
              "Call PanneauMsg(Index, \"Merci !\")\r\n"
              "'placer un script ici pour recuper l'ancien item\r\n"
              "Call PlayerMsg(Index, \"Tu re\xE7ois une r\xE9"
              "compense!\", 14)\r\n"
              "End If\r\n"
              "Else\r\n"
              "Call PlayerMsg(index, \"Ce n'est pas l'heure de faire cela\", 12)\r\n"
              "End if\r\n"
              "\r\n"
              "\r\n"
              "Case 1\r\n"
              "'La cl\xE9\r\n"
              "If GetVar(\"QUESTS.ini\", GetPlayerName(Index), \"Quest7\") = 1 Then \r\n"
              "Call Quest(Index,7,3, 1)\r\n"
              "Call PlayerMsg(Index, \"Voici la cl\xE9.\", 7)\r\n"
              "Call PlayerMsg(Index, \"Tu re\xE7ois l'item cl\xE9.\", 14)\r\n"
              "Else\r\n"
              "Call PlayerMsg(Index, \"Tu n'as pas fait ce qu'il \xE9tait demand\xE9...\", 12)\r\n"
              "End If");
}

// A default QuestInputs still holds the time fields that give 15:00:00 to 17:00:00, while number
// and items are empty, so the key is plain "Quest" and the Quest calls have empty arguments.
TEST(QuestCode, InitialFormGivesEmptyKeysAndTheDefaultTimeWindow) {
    const auto code = questCode({});
    EXPECT_NE(code.find("If Time > \"15:00:00\" And Time < \"17:00:00\"  Then\r\n"), std::string::npos);
    EXPECT_NE(code.find("GetPlayerName(index), \"Quest\") = 0 Then \r\nCall Quest(Index,, 0, 0)\r\n"),
              std::string::npos);
    EXPECT_NE(code.find("Call Quest(Index,,, 2)"), std::string::npos);
    EXPECT_NE(code.find("Call Quest(Index,,, 1)"), std::string::npos);
    // No number leaks in from a default: "Quest1" must not appear anywhere.
    EXPECT_EQ(code.find("Quest1"), std::string::npos);
}

TEST(QuestCode, EmptyTimeBoxesLeaveEmptyFieldsAndQuotesPassUnchanged) {
    QuestInputs in;
    in.startMinutes = "";
    in.endHours = "";
    in.giveWords = "Dis \"oui\"";
    const auto code = questCode(in);
    // The times are built as hours, colon, minutes, ":00": "15" + ":" + "" + ":00" gives "15::00",
    // and "" + ":" + "00" + ":00" gives ":00:00".
    EXPECT_NE(code.find("Time > \"15::00\" And Time < \":00:00\"  Then"), std::string::npos);
    EXPECT_NE(code.find("Call PanneauMsg(Index, \"Dis \"oui\"\")"), std::string::npos);
}

using vorkan::test::operator<<;  // cases print as their `what`

// One block case: guild picks the builder, in holds the case number, the guild name or level, and
// the message, and code is the exact expected text.
struct BlockCase {
    std::string what;
    bool guild;
    BlockInputs in;
    std::string code;
};

class BlockCode : public ::testing::TestWithParam<BlockCase> {};

TEST_P(BlockCode, BuildsTheBranchAsTyped) {
    const auto& p = GetParam();
    // Both builders take the same three inputs, so one list of cases covers both.
    EXPECT_EQ(p.guild ? guildBlockCode(p.in) : levelBlockCode(p.in), p.code);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, BlockCode,
    ::testing::Values(
        BlockCase{"guild",
                  true,
                  {"4", "Les Veilleurs", "R\xE9serv\xE9 \xE0 la guilde"},
                  "Case 4\r\nIf GetPlayerGuild(index) = \"Les Veilleurs\" Then\r\nElse\r\n"
                  "Call BlockPlayer(index)\r\nCall PlayerMsg(index, \"R\xE9serv\xE9 \xE0 la guilde\",12)\r\nEnd if"},
        BlockCase{"guild empty",
                  true,
                  {},
                  "Case \r\nIf GetPlayerGuild(index) = \"\" Then\r\nElse\r\n"
                  "Call BlockPlayer(index)\r\nCall PlayerMsg(index, \"\",12)\r\nEnd if"},
        BlockCase{"level",
                  false,
                  {"2", "10", "Trop faible"},
                  "Case 2\r\nIf GetPlayerLevel(index) <  10 Then\r\n"
                  "Call BlockPlayer(index)\r\nCall PlayerMsg(index, \"Trop faible\",12)\r\nEnd if"},
        BlockCase{"level empty",
                  false,
                  {},
                  "Case \r\nIf GetPlayerLevel(index) <   Then\r\n"
                  "Call BlockPlayer(index)\r\nCall PlayerMsg(index, \"\",12)\r\nEnd if"}),
    test::CaseName());

}  // namespace
}  // namespace vorkan::scripts
