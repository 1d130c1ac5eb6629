#include "startup/account_rules.h"

#include <gtest/gtest.h>

namespace Trovi {
namespace {

// Word characters of any script stand between the first and last letters of the name: letters, digits (a full-width
// one too), joining marks and "_", but not other punctuation, such as a full-width "!", nor symbols.
TEST(AccountRules, Email) {
  for (auto good : {"a@b.co", "First.Last+tag@Mail.Example.KR", "a한글b@x-y.net", "a_b@x.com", "e\u0301e@x.com",
                    "a\uFF11b@x.com", "\"odd @ one\"@b.co", "a@[10.0.0.1]"}) {
    EXPECT_TRUE(IsValidEmail(good)) << good;
  }
  for (auto bad : {"",
                   "a",
                   "@b.co",
                   "a@b",
                   "a@b.c",
                   "a..b@c.de",
                   "a.@b.co",
                   "_a@b.co",
                   "a b@c.de",
                   "a@-b.co",
                   "a@b..co",
                   "a@b.co-",
                   "a@[10.0.0]",
                   "\"\"@b.co",
                   "a@b@c.de",
                   "a@b.abcdefghijklmnopqrstuvwxy",
                   "a\uFF01b@x.com",
                   "a\u00B7b@x.com",
                   "a\U0001F600b@x.com",
                   "a\xFF"
                   "b@x.com",
                   "\"a\nb\"@b.co",
                   "a@b.co\n"}) {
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
