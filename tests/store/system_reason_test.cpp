#include <gtest/gtest.h>

#include "store/system_reason.h"

namespace vorkan {
namespace {

TEST(SystemReason, CommonReasonsReadFrench) {
    const std::pair<std::errc, const char*> cases[] = {
        {std::errc::permission_denied, "accès refusé"},
        {std::errc::no_space_on_device, "le disque est plein"},
        {std::errc::read_only_file_system, "le disque est en lecture seule"},
        {std::errc::no_such_file_or_directory, "fichier ou dossier introuvable"},
    };
    for (const auto& [condition, french] : cases) {
        EXPECT_EQ(frenchReason(std::make_error_code(condition)), french);
        // The same reason as the system names it.
        EXPECT_EQ(frenchReason(std::error_code(static_cast<int>(condition), std::generic_category())), french);
    }
}

TEST(SystemReason, OthersKeepTheSystemsText) {
    const auto rare = std::make_error_code(std::errc::protocol_error);
    EXPECT_EQ(frenchReason(rare), rare.message());
}

// A failure reported without an error code must not read as a success.
TEST(SystemReason, NoErrorCodeIsNoSuccess) {
    EXPECT_EQ(frenchReason(std::error_code()), "le système n'a pas donné de raison");
    EXPECT_EQ(frenchReason(std::error_code(0, std::system_category())), "le système n'a pas donné de raison");
}

}  // namespace
}  // namespace vorkan
