#include "main/home/balance_digits.h"

#include <gtest/gtest.h>

#include <string>

namespace Trovi {
namespace {

// The boxes as the header shows them, millions first; an upper-case letter would be a filler.
std::string Shown(uint64_t balance) {
  const auto boxes = BalanceDigits(balance);
  std::string shown;
  for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) shown += box->enabled ? box->digit : '_';
  return shown;
}

TEST(BalanceDigits, ShowsTheDigitsFromTheUnitsUpAndFillsTheRest) {
  const struct {
    uint64_t balance;
    const char* shown;
  } cases[] = {
      {0, "______0"},         {7, "______7"},         {1234, "___1234"},      {1000000, "1000000"},
      {9999999, "9999999"}, {10000000, "9999999"}, {123456789, "9999999"},
  };
  for (const auto& [balance, shown] : cases) EXPECT_EQ(Shown(balance), shown) << balance;
}

TEST(BalanceDigits, FillersAreZeros) {
  for (const BalanceDigit& box : BalanceDigits(42)) EXPECT_EQ(box.enabled ? '?' : box.digit, box.enabled ? '?' : '0');
}

}  // namespace
}  // namespace Trovi
