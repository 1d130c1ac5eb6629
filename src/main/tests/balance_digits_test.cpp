#include "main/home/balance_digits.h"

#include <string>

#include <gtest/gtest.h>

namespace Trovi {
namespace {

// The boxes, millions first: "_" for a filler "0", and "?" for a filler that shows anything else.
std::string Shown(uint64_t balance) {
  const auto boxes = BalanceDigits(balance);
  std::string shown;
  for (auto box = boxes.rbegin(); box != boxes.rend(); ++box) {
    shown += box->enabled ? box->digit : box->digit == '0' ? '_' : '?';
  }
  return shown;
}

TEST(BalanceDigits, ShowsTheDigitsFromTheUnitsUpAndFillsTheRest) {
  const struct {
    uint64_t balance;
    const char* shown;
  } cases[] = {
      {0, "______0"},       {7, "______7"},        {1234, "___1234"},      {1000000, "1000000"},
      {9999999, "9999999"}, {10000000, "9999999"}, {123456789, "9999999"},
  };
  for (const auto& [balance, shown] : cases) EXPECT_EQ(Shown(balance), shown) << balance;
}

}  // namespace
}  // namespace Trovi
