/*
 * Tests FixedText<N>, a field of exactly N bytes. Text given at construction is copied byte for
 * byte, then cut to N bytes or padded with spaces up to N. isBlank is true only when every byte is
 * a space. A default FixedText holds N NUL bytes. CaseName gives each parameterised case the name
 * in its `what` field.
 */
#include <gtest/gtest.h>

#include <string>

#include "offline/records/fixed_text.h"
#include "support/case_name.h"

namespace vorkan::records {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

struct AssignCase {
    const char* what;
    std::string typed;
    std::string stored;
};

class FixedTextAssign : public testing::TestWithParam<AssignCase> {};

TEST_P(FixedTextAssign, CutsOrPadsWithSpaces) {
    const auto& c = GetParam();
    // With N = 5, "Eau" gains two spaces and "Gardien" loses "en".
    EXPECT_EQ(FixedText<5>(c.typed).view(), c.stored);
}

INSTANTIATE_TEST_SUITE_P(Texts, FixedTextAssign,
                         testing::Values(AssignCase{"empty", "", "     "}, AssignCase{"short", "Eau", "Eau  "},
                                         AssignCase{"exact", "Garde", "Garde"}, AssignCase{"long", "Gardien", "Gardi"},
                                         AssignCase{"keeps inner NUL", std::string("a\0b", 3),
                                                    std::string("a\0b  ", 5)},
                                         AssignCase{"high bytes", "\xE9t\xE9", "\xE9t\xE9  "}),
                         test::CaseName{});

struct BlankCase {
    const char* what;
    std::string bytes;
    bool blank;
};

class FixedTextBlank : public testing::TestWithParam<BlankCase> {};

TEST_P(FixedTextBlank, OnlySpacesAreBlank) {
    const auto& c = GetParam();
    FixedText<4> text;
    // Writing the bytes straight into storage skips the padding, so each case sets all four bytes
    // exactly as given.
    std::copy(c.bytes.begin(), c.bytes.end(), text.bytes().begin());
    EXPECT_EQ(text.isBlank(), c.blank);
}

INSTANTIATE_TEST_SUITE_P(Texts, FixedTextBlank,
                         testing::Values(BlankCase{"spaces", "    ", true},
                                         BlankCase{"NUL bytes", std::string(4, '\0'), false},
                                         BlankCase{"spaces then NUL", std::string("   \0", 4), false},
                                         BlankCase{"leading spaces then text", "  ab", false},
                                         BlankCase{"tab", "\t   ", false}),
                         test::CaseName{});

// A fresh field is all NUL bytes, so it does not count as blank, unlike a field assigned empty
// text, which is all spaces.
TEST(FixedText, StartsAsNulBytesThatAreNotBlank) {
    const FixedText<20> text;
    EXPECT_EQ(text.view(), std::string(20, '\0'));
    EXPECT_FALSE(text.isBlank());
}

}  // namespace
}  // namespace vorkan::records
