/*
 * Tests the conversion between stored field bytes and typed text. textBeforeNul shows stored bytes
 * up to the first NUL. typedFieldBytes either converts all of the typed UTF-8, or fails with a
 * message that names the field and quotes the character it could not convert.
 */
#include <gtest/gtest.h>

#include "offline/record_text.h"
#include "offline/records/fixed_text.h"

namespace vorkan::offline {
namespace {

TEST(RecordText, StoredTextShowsUpToItsFirstNul) {
    // The explicit length of 9 lets the NULs and the "abc" after them reach the function.
    EXPECT_EQ(textBeforeNul(std::string_view("Soin\0\0abc", 9)), "Soin");
    EXPECT_EQ(textBeforeNul(std::string(20, '\0')), "");
    // Trailing spaces are kept; only a NUL ends the text.
    EXPECT_EQ(textBeforeNul("Boule de feu        "), "Boule de feu        ");
}

TEST(RecordText, TypedTextIsConvertedWholeOrRefusedNamingTheField) {
    const auto accepted = typedFieldBytes("Épée € œ", "Nom");
    ASSERT_TRUE(accepted) << accepted.message();
    EXPECT_EQ(accepted.value(), "\xC9p\xE9" "e \x80 \x9C");

    const auto refused = typedFieldBytes("Feu ☄ glacé", "Nom");
    ASSERT_FALSE(refused);
    EXPECT_NE(refused.message().find("« Nom »"), std::string::npos) << refused.message();
    EXPECT_NE(refused.message().find("☄"), std::string::npos) << refused.message();
}

TEST(RecordText, CutToTheFieldAfterConversionSoAccentsCountOneByte) {
    // 25 accented letters: 50 bytes of UTF-8, 25 of Windows-1252, 20 kept.
    std::string typed;
    for (int i = 0; i < 25; ++i) typed += "é";
    // Conversion gives one byte per letter, so the 25 letters become 25 bytes and FixedText<20>
    // keeps 20 of them.
    const records::FixedText<20> name(typedFieldBytes(typed, "Nom").value());
    EXPECT_EQ(name.view(), std::string(20, '\xE9'));
}

}  // namespace
}  // namespace vorkan::offline
