#pragma once
// Script code that the generator windows show for the user to copy. Inputs
// and results are Windows-1252; inputs are inserted as typed, without
// trimming or checking, and lines are separated by CR LF.
#include <string>

namespace vorkan::scripts {

// Two Case branches of a two-step quest: the first NPC gives and rewards the
// quest within a time window, the second gives its item.
struct QuestInputs {
    std::string name;                                                         // Text1
    std::string number;                                                       // Text2
    std::string giveWords;                                                    // Text3
    std::string doneWords;                                                    // Text4
    std::string rewardItem;                                                   // Text5
    std::string startHours = "15", startMinutes = "00", startSeconds = "00";  // hd, md, sd
    std::string endHours = "17", endMinutes = "00", endSeconds = "00";        // hf, mf, sf
    std::string secondWords;                                                  // Text6
    std::string secondItem;                                                   // Text8
    std::string secondItemName;                                               // Text9
};
std::string questCode(const QuestInputs& in);

// One Case branch of the tile script that pushes back whoever may not pass.
struct BlockInputs {
    std::string caseNumber;  // Text1
    std::string condition;   // Text2: the guild allowed, or the minimum level
    std::string message;     // Text3
};
std::string guildBlockCode(const BlockInputs& in);
std::string levelBlockCode(const BlockInputs& in);

}  // namespace vorkan::scripts
