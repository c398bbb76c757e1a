#include <gtest/gtest.h>

#include <string>

#include "offline/data/record_text.h"

namespace vorkan::offline {
namespace {

TEST(RecordText, ShownUpToTheFirstNul) {
    EXPECT_EQ(shownBytes(records::FixedText<20>("Garde")), "Garde" + std::string(15, ' '));
    EXPECT_EQ(shownBytes(records::FixedText<20>{}), "");
    EXPECT_EQ(shownBytes(std::string_view("Loup\0gris", 9)), "Loup");
}

TEST(RecordText, EditedWithoutPaddingUpToTheFirstNul) {
    EXPECT_EQ(editableBytes(records::FixedText<20>("Chauve-souris").view()), "Chauve-souris");
    EXPECT_EQ(editableBytes(records::FixedText<20>("  Au centre  ").view()), "  Au centre");
    EXPECT_EQ(editableBytes(records::FixedText<20>().view()), "");
    EXPECT_EQ(editableBytes(std::string(20, ' ')), "");
    EXPECT_EQ(editableBytes(std::string_view("Loup  \0gris", 11)), "Loup");
}

TEST(RecordText, TypedTextIsConvertedThenCutOrPadded) {
    const auto name = typedText<20>("Épée", "Nom");
    ASSERT_TRUE(name.ok());
    EXPECT_EQ(name.value().view(),
              "\xC9p\xE9"
              "e" +
                  std::string(16, ' '));

    // Twenty-two characters, each one byte once converted: cut after twenty.
    const auto longName = typedText<20>("ééééééééééééééééééééàà", "Nom");
    ASSERT_TRUE(longName.ok());
    EXPECT_EQ(longName.value().view(), std::string(20, '\xE9'));

    const auto sentence = typedText<100>(std::string(120, 'a'), "Dire");
    ASSERT_TRUE(sentence.ok());
    EXPECT_EQ(sentence.value().view(), std::string(100, 'a'));
}

TEST(RecordText, ACharacterTheFilesCannotHoldIsRefusedWithTheFieldNamed) {
    const auto name = typedText<20>("Łukasz", "Nom");
    ASSERT_FALSE(name.ok());
    EXPECT_NE(name.message().find("« Nom »"), std::string::npos) << name.message();
    EXPECT_NE(name.message().find("« Ł »"), std::string::npos) << name.message();

    const auto sentence = typedText<100>("Bonjour 😀", "Dire");
    ASSERT_FALSE(sentence.ok());
    EXPECT_NE(sentence.message().find("« Dire »"), std::string::npos) << sentence.message();
}

}  // namespace
}  // namespace vorkan::offline
