/*
 * Checks how a typed filter narrows a record list and how rows of the narrowed list map back to
 * record numbers. A parameterised suite runs matchesFilter over cases that are named by their
 * `what` field. Two further tests build RecordRows from display lines and names, then check
 * recordOf and rowOf in both directions. Record numbers start at 1, so input line k stands for
 * record k+1.
 */
#include <gtest/gtest.h>

#include "offline/data/record_rows.h"
#include "support/case_name.h"

namespace vorkan::offline {
namespace {

using vorkan::test::operator<<;  // cases print as their `what`

// One filter case. `what` becomes the generated test's name through CaseName.
struct FilterCase {
    const char* what;
    std::int32_t number;
    const char* name;
    const char* filter;
    bool kept;
};

class RecordFilter : public ::testing::TestWithParam<FilterCase> {};

// The cases show the rule. A filter trimmed of surrounding spaces keeps a record if the number
// starts with it or the name contains it, ignoring case. A blank filter keeps everything. For
// example, "1" keeps 12 but not 21.
TEST_P(RecordFilter, KeepsRecordsByNumberOrName) {
    const auto& c = GetParam();
    EXPECT_EQ(matchesFilter(c.number, c.name, c.filter), c.kept);
}

INSTANTIATE_TEST_SUITE_P(Cases, RecordFilter,
                         ::testing::Values(FilterCase{"empty filter", 7, "Epee", "", true},
                                           FilterCase{"spaces only", 7, "Epee", "   ", true},
                                           FilterCase{"number start", 12, "Bouclier", "1", true},
                                           FilterCase{"whole number", 12, "Bouclier", "12", true},
                                           FilterCase{"number elsewhere", 21, "Bouclier", "1", false},
                                           FilterCase{"digits in the name", 3, "Potion 10", "10", true},
                                           FilterCase{"part of the name", 3, "Epee courte", "cour", true},
                                           FilterCase{"letter case", 3, "Epee courte", "EPEE", true},
                                           // Windows-1252 accented letters fold too (É / é).
                                           FilterCase{"accented case", 3, "\xC9p\xE9\x65", "\xE9P", true},
                                           FilterCase{"around spaces", 3, "Epee courte", " courte ", true},
                                           FilterCase{"no match", 3, "Epee courte", "hache", false}),
                         test::CaseName{});

// Filter "epee" keeps records 1 and 3 as rows 0 and 1. Record 2 has no row.
TEST(RecordRows, RowsKeepTheirRecordNumbersUnderAFilter) {
    const std::vector<std::string> lines{"1 : Epee", "2 : Hache", "3 : Epee longue"};
    const std::vector<std::string_view> names{"Epee", "Hache", "Epee longue"};
    const RecordRows rows(lines, names, "epee");
    ASSERT_EQ(rows.rows().size(), 2u);
    EXPECT_EQ(rows.recordOf(0), 1);
    EXPECT_EQ(rows.recordOf(1), 3);
    EXPECT_EQ(rows.rows()[1].line, "3 : Epee longue");
    EXPECT_EQ(rows.rowOf(3), 1);
    EXPECT_EQ(rows.rowOf(2), std::nullopt);
    // No row, or a row beyond the list, stands for the fallback entry 0.
    EXPECT_EQ(rows.recordOf(-1), 0);
    EXPECT_EQ(rows.recordOf(2), 0);
}

// Records here run 1..3, so 0 and 4 have no row.
TEST(RecordRows, WithoutAFilterRowKStandsForRecordKPlusOne) {
    const RecordRows rows({"1 : a", "2 : b", "3 : c"}, {"a", "b", "c"}, "");
    for (int row = 0; row < 3; ++row) EXPECT_EQ(rows.recordOf(row), row + 1);
    EXPECT_EQ(rows.rowOf(0), std::nullopt);
    EXPECT_EQ(rows.rowOf(4), std::nullopt);
}

}  // namespace
}  // namespace vorkan::offline
