/*
 * Turns generator form inputs into script text. Each builder lists its lines, and a local helper
 * joins them. User inputs pass through unchanged, while the builders' own French messages go
 * through ansi to become Windows-1252.
 */
#include "launcher/scripts/generators.h"

#include <initializer_list>

#include "launcher/scripts/script_text.h"

namespace vorkan::scripts {
namespace {

// Puts CR LF only between lines, so the result has no trailing break. An empty entry still costs a
// separator, which is how the quest code gets its two blank lines. An empty list gives an empty
// string.
std::string lines(std::initializer_list<std::string> each) {
    std::string text;
    bool first = true;
    for (const auto& line : each) {
        if (!first) text += kCrLf;
        text += line;
        first = false;
    }
    return text;
}

}  // namespace

std::string questCode(const QuestInputs& in) {
    // Shared closing of each GetVar call: number 3 gives "Quest3") so every state test compares
    // the same key.
    const std::string key = "\"Quest" + in.number + "\")";
    // Case 0 runs only inside the time window: state 0 starts the quest and state 2 gives the
    // reward item. Case 1 gives the second item only in state 1.
    return lines({
        "Case 0",
        "'" + in.name,
        "If Time > \"" + in.startHours + ":" + in.startMinutes + ":" + in.startSeconds + "\" And Time < \"" +
            in.endHours + ":" + in.endMinutes + ":" + in.endSeconds + "\"  Then",
        "If GetVar(\"QUESTS.ini\", GetPlayerName(index), " + key + " = 0 Then ",
        "Call Quest(Index," + in.number + ", 0, 0)",
        "Call PanneauMsg(Index, \"" + in.giveWords + "\")",
        "End If",
        "If GetVar(\"QUESTS.ini\", GetPlayerName(Index), " + key + " = 2 Then",
        "Call Quest(Index," + in.number + "," + in.rewardItem + ", 2)",
        "Call PanneauMsg(Index, \"" + in.doneWords + "\")",
        "'placer un script ici pour recuper l'ancien item",
        ansi("Call PlayerMsg(Index, \"Tu reçois une récompense!\", 14)"),
        "End If",
        "Else",
        "Call PlayerMsg(index, \"Ce n'est pas l'heure de faire cela\", 12)",
        "End if",
        "",
        "",
        "Case 1",
        "'" + in.name,
        "If GetVar(\"QUESTS.ini\", GetPlayerName(Index), " + key + " = 1 Then ",
        "Call Quest(Index," + in.number + "," + in.secondItem + ", 1)",
        "Call PlayerMsg(Index, \"" + in.secondWords + "\", 7)",
        ansi("Call PlayerMsg(Index, \"Tu reçois l'item ") + in.secondItemName + ".\", 14)",
        "Else",
        ansi("Call PlayerMsg(Index, \"Tu n'as pas fait ce qu'il était demandé...\", 12)"),
        "End If",
    });
}

std::string guildBlockCode(const BlockInputs& in) {
    // A matching guild runs the empty Then branch; every other guild falls into Else, which blocks
    // the player and shows the message.
    return lines({
        "Case " + in.caseNumber,
        "If GetPlayerGuild(index) = \"" + in.condition + "\" Then",
        "Else",
        "Call BlockPlayer(index)",
        "Call PlayerMsg(index, \"" + in.message + "\",12)",
        "End if",
    });
}

std::string levelBlockCode(const BlockInputs& in) {
    // Blocks on a strict comparison: with condition 10, a level 9 player is blocked and a level 10
    // player passes.
    return lines({
        "Case " + in.caseNumber,
        "If GetPlayerLevel(index) <  " + in.condition + " Then",
        "Call BlockPlayer(index)",
        "Call PlayerMsg(index, \"" + in.message + "\",12)",
        "End if",
    });
}

}  // namespace vorkan::scripts
