#include <gtest/gtest.h>

#include "support/recording_messages.h"

namespace vorkan::ui {
namespace {

TEST(Messages, BoxesWithoutTitleTakeTheProgramsTitle) {
    test::RecordingMessages messages;
    inform(nullptr, QStringLiteral("Fait"));
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown()[0].title, QStringLiteral("Vorkan Editeur"));
    EXPECT_EQ(messages.shown()[0].icon, MessageIcon::Information);
}

TEST(Messages, QuestionsAreAnsweredFromTheScript) {
    test::RecordingMessages messages;
    messages.answerNext(Answer::No);
    EXPECT_FALSE(askYesNo(nullptr, QStringLiteral("Voulez-vous quitter"), QStringLiteral("Quitter"),
                          MessageIcon::Question, Answer::No));
    EXPECT_EQ(messages.shown()[0].defaultAnswer, Answer::No);
    EXPECT_TRUE(askOkCancel(nullptr, QStringLiteral("Supprimer ?")));
}

}  // namespace
}  // namespace vorkan::ui
