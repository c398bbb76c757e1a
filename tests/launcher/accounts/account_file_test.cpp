/*
 * Checks that the access-level help lists levels 0 to 5, each with its name on its own CRLF-ended
 * line.
 */
#include <gtest/gtest.h>

#include "launcher/accounts/account_file.h"

namespace vorkan::accounts {
namespace {

TEST(AccountFile, AccessHelpNumbersEveryLevelOnItsOwnLine) {
    EXPECT_EQ(accessLevelHelp(),
              "0 : Joueur\r\n1 : Modérateur\r\n2 : Mappeur\r\n3 : Développeur\r\n4 : Administrateur\r\n5 : VIP\r\n");
}

}  // namespace
}  // namespace vorkan::accounts
