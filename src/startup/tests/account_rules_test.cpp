#include "startup/account_rules.h"

#include <gtest/gtest.h>

namespace Trovi {
namespace {

TEST(AccountRules, Email) {
  for (auto good :
       {"a@b.co", "First.Last+tag@Mail.Example.KR", "a한글b@x-y.net", "\"odd @ one\"@b.co", "a@[10.0.0.1]"}) {
    EXPECT_TRUE(IsValidEmail(good)) << good;
  }
  for (auto bad : {"", "a", "@b.co", "a@b", "a@b.c", "a..b@c.de", "a.@b.co", "_a@b.co", "a b@c.de", "a@-b.co",
                   "a@b..co", "a@b.co-", "a@[10.0.0]", "\"\"@b.co", "a@b@c.de", "a@b.abcdefghijklmnopqrstuvwxy"}) {
    EXPECT_FALSE(IsValidEmail(bad)) << bad;
  }
}

TEST(AccountRules, Birthday) {
  for (auto good : {"950205", "000101", "991231", "950231"}) EXPECT_TRUE(IsYYMMDD(good)) << good;
  for (auto bad : {"", "95020", "9502051", "950005", "951305", "950200", "950232", "9a0205"}) {
    EXPECT_FALSE(IsYYMMDD(bad)) << bad;
  }
}

TEST(AccountRules, PhoneNumber) {
  for (auto good : {"01012345678", "0101230987", "tel0191234567x"}) EXPECT_TRUE(IsValidCellPhoneNumber(good)) << good;
  for (auto bad : {"", "010123098", "0123456789", "010-1234-5678", "0212345678"}) {
    EXPECT_FALSE(IsValidCellPhoneNumber(bad)) << bad;
  }
}

}  // namespace
}  // namespace Trovi
