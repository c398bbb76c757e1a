/*
 * Checks iniNumber, which takes the number at the start of an INI value as these cases lay out.
 * Leading spaces are skipped, text after the number is ignored and halves round to even. Text with
 * no digits gives 0, and values beyond the int32 range are clamped to its limits. Each case prints
 * as its what text through CaseName and operator<<.
 */
#include <gtest/gtest.h>

#include <limits>

#include "offline/data/ini_number.h"
#include "support/case_name.h"

namespace vorkan::offline {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

struct NumberCase {
    const char* what;
    const char* text;
    std::int32_t expected;
};

class IniNumber : public ::testing::TestWithParam<NumberCase> {};

TEST_P(IniNumber, TakesTheLeadingNumberRoundedHalfToEven) {
    // The text is printed in quotes on failure, since some cases differ only in spaces.
    EXPECT_EQ(iniNumber(GetParam().text), GetParam().expected) << '"' << GetParam().text << '"';
}

// The limits the overflow cases must clamp to.
constexpr auto kMax = std::numeric_limits<std::int32_t>::max();
constexpr auto kMin = std::numeric_limits<std::int32_t>::min();

INSTANTIATE_TEST_SUITE_P(
    Cases, IniNumber,
    ::testing::Values(NumberCase{"leading spaces then text after", " 12abc", 12},
                      NumberCase{"half rounds down to even", "2.5", 2}, NumberCase{"half rounds up to even", "3.5", 4},
                      NumberCase{"not a number", "x", 0}, NumberCase{"empty", "", 0},
                      NumberCase{"just above half", "2.5000001", 3}, NumberCase{"just below half", "2.4999", 2},
                      NumberCase{"negative half to even", "-2.5", -2}, NumberCase{"negative half away", "-3.5", -4},
                      NumberCase{"fraction only", ".7", 1}, NumberCase{"plus sign", "+8", 8},
                      NumberCase{"sign without digits", "-", 0}, NumberCase{"space inside stops", "12 34", 12},
                      NumberCase{"too large", "99999999999", kMax}, NumberCase{"too small", "-99999999999", kMin}),
    test::CaseName{});

}  // namespace
}  // namespace vorkan::offline
