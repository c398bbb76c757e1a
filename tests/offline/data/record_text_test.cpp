/*
 * Tests conversion between fixed-width record text and what the user sees or types. shownBytes
 * keeps everything before the first NUL, padding spaces included, and editableBytes also drops
 * trailing spaces. typedText converts typed UTF-8 to one byte per character, then cuts or
 * space-pads to the width. It refuses any character the files cannot hold, naming the field and
 * the character. Control characters are refused with the same message wording and named by what
 * they do.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/data/record_text.h"

namespace vorkan::offline {
namespace {

TEST(RecordText, ShownUpToTheFirstNul) {
    // A FixedText built from "Garde" is space-padded to its 20 bytes. A default-built one shows as
    // empty.
    EXPECT_EQ(shownBytes(records::FixedText<20>("Garde")), "Garde" + std::string(15, ' '));
    EXPECT_EQ(shownBytes(records::FixedText<20>{}), "");
    EXPECT_EQ(shownBytes(std::string_view("Loup\0gris", 9)), "Loup");
}

TEST(RecordText, EditedWithoutPaddingUpToTheFirstNul) {
    EXPECT_EQ(editableBytes(records::FixedText<20>("Chauve-souris").view()), "Chauve-souris");
    // Leading spaces are kept and only trailing ones go.
    EXPECT_EQ(editableBytes(records::FixedText<20>("  Au centre  ").view()), "  Au centre");
    EXPECT_EQ(editableBytes(records::FixedText<20>().view()), "");
    EXPECT_EQ(editableBytes(std::string(20, ' ')), "");
    // Spaces just before the NUL are dropped too.
    EXPECT_EQ(editableBytes(std::string_view("Loup  \0gris", 11)), "Loup");
}

TEST(RecordText, TypedTextIsConvertedThenCutOrPadded) {
    // "Épée" converts to four bytes, followed by 16 spaces to reach 20.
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
    // Ł has no one-byte form in the files.
    const auto name = typedText<20>("Łukasz", "Nom");
    ASSERT_FALSE(name.ok());
    EXPECT_NE(name.message().find("« Nom »"), std::string::npos) << name.message();
    EXPECT_NE(name.message().find("« Ł »"), std::string::npos) << name.message();

    const auto sentence = typedText<100>("Bonjour 😀", "Dire");
    ASSERT_FALSE(sentence.ok());
    EXPECT_NE(sentence.message().find("« Dire »"), std::string::npos) << sentence.message();
}

// A pasted line break or tab would be stored as a raw byte that no window
// shows: it is refused as the characters the files cannot hold are, named
// by what it does since it shows as nothing.
TEST(RecordText, AControlCharacterIsRefusedWithTheMessageOfOtherRefusedCharacters) {
    const struct {
        const char* what;
        std::string typed;
        const char* named;
    } cases[] = {
        {"line feed", "Loup\ngris", "« saut de ligne »"},
        {"carriage return", "Loup\r\ngris", "« saut de ligne »"},
        {"tab", "Loup\tgris", "« tabulation »"},
        {"bell", "Loup\agris", "« caractère de contrôle U+0007 »"},
        {"delete", "Loup\x7Fgris", "« caractère de contrôle U+007F »"},
        {"C1 control", "Loup\xC2\x81gris", "« caractère de contrôle U+0081 »"},
    };
    // Takes everything from ", que" onward in an ordinary refusal. Each control character's
    // message must end with exactly that text.
    const auto other = typedText<20>("Łukasz", "Nom").message();
    const auto tail = other.substr(other.find(", que"));
    for (const auto& c : cases) {
        const auto name = typedText<20>(c.typed, "Nom");
        ASSERT_FALSE(name.ok()) << c.what;
        // CR followed by LF is refused as a line break, the same as LF alone.
        EXPECT_EQ(name.message(), "Le champ « Nom » contient le caractère " + std::string(c.named) + tail) << c.what;
    }
    // A plain space is not a control character and is accepted.
    EXPECT_TRUE(typedText<20>("Loup gris", "Nom").ok());
}

}  // namespace
}  // namespace vorkan::offline
