/*
 * Tests conversion between the Windows-1252 code page and UTF-8 or UTF-16LE, and case-insensitive
 * comparison of code-page text. Every byte survives a round trip, including the undefined bytes,
 * which map to the control characters of the same number. A character the code page cannot hold
 * becomes a question mark, and so does any malformed sequence.
 */
#include <gtest/gtest.h>

#include "store/cp1252.h"
#include "support/utf16_file.h"

namespace vorkan {
namespace {

TEST(Cp1252, EveryByteSurvivesTheRoundTrip) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    // All 256 byte values sit in one string, so a single comparison covers the whole table.
    EXPECT_EQ(utf8ToCp1252(cp1252ToUtf8(all)), all);
}

TEST(Cp1252, MapsTheFrenchAndWindowsCharacters) {
    EXPECT_EQ(cp1252ToUtf8("\xE9t\xE9"), "été");
    EXPECT_EQ(cp1252ToUtf8("\x80\x9C\x8C"), "€œŒ");
    EXPECT_EQ(cp1252ToUtf8("\x81\x8D\x8F\x90\x9D"), "\u0081\u008D\u008F\u0090\u009D");
    EXPECT_EQ(utf8ToCp1252("Créé ça €"),
              "Cr\xE9\xE9 \xE7"
              "a \x80");
}

TEST(Cp1252, UnrepresentableOrBrokenTextBecomesQuestionMarks) {
    EXPECT_EQ(utf8ToCp1252("日本"), "??");
    EXPECT_EQ(utf8ToCp1252("a\xC3"), "a?");
    EXPECT_EQ(utf8ToCp1252("\xFF"
                           "b"),
              "?b");
}

TEST(Cp1252, NamesTheFirstCharacterItCannotHold) {
    EXPECT_EQ(firstCharacterOutsideCp1252("Épée œuvrée à 5 €"), std::nullopt);
    EXPECT_EQ(firstCharacterOutsideCp1252("\u0081\u009D"), std::nullopt);  // the undefined bytes round-trip
    EXPECT_EQ(firstCharacterOutsideCp1252("Łukasz et 日本"), "Ł");
    // A well-formed character the code page lacks is returned as its own UTF-8 bytes; a truncated
    // sequence has no character to name, so it is returned as "?".
    EXPECT_EQ(firstCharacterOutsideCp1252("abc\xEF\xBF\xBD"), "\xEF\xBF\xBD");
    EXPECT_EQ(firstCharacterOutsideCp1252("a\xC3"), "?");
    EXPECT_EQ(firstCharacterOutsideCp1252("😀"), "😀");
}

TEST(Cp1252, Utf16ConvertsLikeTheProfileServices) {
    const std::string units = test::utf16Units(u"\u00E9t\u00E9 \u20AC\u0152 \u65E5\U0001F600.");
    // Each character outside the code page becomes one "?", and the emoji's surrogate pair counts
    // as one character; a trailing odd byte is not a whole code unit and is dropped.
    EXPECT_EQ(utf16leToCp1252(units), "\xE9t\xE9 \x80\x8C ??.");
    EXPECT_EQ(utf16leToCp1252(units + "x"), "\xE9t\xE9 \x80\x8C ??.");
    EXPECT_EQ(cp1252ToUtf16le("\xE9t\xE9 \x80\x81"), test::utf16Units(u"\u00E9t\u00E9 \u20AC\u0081"));
}

TEST(Cp1252, OverlongAndSurrogateSequencesAreRefused) {
    // Overlong NUL and '/' must not slip past checks made on the UTF-8 text.
    EXPECT_EQ(utf8ToCp1252("a\xC0\x80"
                           "b"),
              "a?b");
    EXPECT_EQ(utf8ToCp1252("..\xC0\xAF"
                           "x"),
              "..?x");
    EXPECT_EQ(utf8ToCp1252("\xE0\x80\xAF"), "?");      // '/' in three bytes
    EXPECT_EQ(utf8ToCp1252("\xF0\x80\x80\xAF"), "?");  // and in four
    EXPECT_EQ(utf8ToCp1252("\xED\xA0\x80"), "?");      // lone high surrogate
    EXPECT_EQ(utf8ToCp1252("\xED\xBF\xBF"), "?");      // lone low surrogate
    EXPECT_EQ(utf8ToCp1252("\xF4\x90\x80\x80"), "?");  // past U+10FFFF
    // The smallest sequences of each length stay valid.
    EXPECT_EQ(utf8ToCp1252("\xC2\xA0\xE0\xA0\x80\xF0\x90\x80\x80"), "\xA0??");
    EXPECT_EQ(utf8ToCp1252("\xE2\x82\xAC"), "\x80");
}

TEST(Cp1252, CaseFoldingCoversAccentedCapitals) {
    EXPECT_TRUE(equalsIgnoringCase("GENERAL", "general"));
    EXPECT_TRUE(equalsIgnoringCase("\xC9T\xC9", "\xE9t\xE9"));  // ÉTÉ / été
    EXPECT_FALSE(equalsIgnoringCase("abc", "abd"));
    // These two bytes differ by the same 0x20 as a capital and its lowercase letter, but folding
    // applies only to letters.
    EXPECT_FALSE(equalsIgnoringCase("\xD7", "\xF7"));  // × is no letter
}

}  // namespace
}  // namespace vorkan
