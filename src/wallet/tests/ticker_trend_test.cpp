#include <gtest/gtest.h>

#include "wallet/ticker/ui_coin_quote_component.h"

namespace Trovi {
namespace {

TEST(TickerTrend, ComparesThePricesAsNumbers) {
  const struct {
    const char* current;
    const char* previous;
    const char* arrow;  // empty for none
  } cases[] = {
      {"128.5", "121", "ico_arrowUp"}, {"42.1", "44.8", "ico_arrowDown"}, {"860", "860", "ico_draw"},
      {"860", "860.0", "ico_draw"},    {"10.0", "10", "ico_draw"},        {"9.99", "10", "ico_arrowDown"},
      {"100", "99.5", "ico_arrowUp"},  {"시세 없음", "10", ""},           {"", "", "ico_draw"},
      {"1,200", "1,100", ""},
  };
  for (const auto& [current, previous, arrow] : cases) {
    const auto trend = UICoinQuoteComponent::Trend({.current_price = current, .prev_closing_price = previous});
    EXPECT_EQ(trend.value_or(""), arrow) << current << " against " << previous;
  }
}

}  // namespace
}  // namespace Trovi
