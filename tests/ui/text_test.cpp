/*
 * Checks that toQString and toBytes round-trip all 256 byte values and that single bytes turn into
 * accented letters.
 */
#include <gtest/gtest.h>

#include "ui/text.h"

namespace vorkan::ui {
namespace {

TEST(UiText, BytesSurviveTheWindowBoundary) {
    std::string all;
    for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
    EXPECT_EQ(toBytes(toQString(all)), all);
    EXPECT_EQ(toQString("Cr\xE9\xE9"), QStringLiteral("Créé"));
}

}  // namespace
}  // namespace vorkan::ui
