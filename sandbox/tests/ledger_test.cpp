/*
 * Checks exact decimal amounts on two levels: first the Amount type on its own, parsing text and
 * doing sums, then token balances changed through control commands and read back from the server.
 * Amounts are sent and compared as text, because a floating-point value would round the digits
 * these tests look for. One test restarts the server, so the saved state has to keep the same
 * digits too.
 */
#include "world/ledger.h"

#include "tests/fixture.h"

namespace sandbox {
namespace {

TEST(Amounts, ParseOnlyPlainDecimalsAndKeepThemExact) {
  const std::pair<const char*, const char*> cases[] = {
      {"12", "12"}, {"0.5", "0.5"}, {".5", "0.5"}, {"1250.50", "1250.5"}, {"-3", "-3"}, {"0.00000001", "0.00000001"},
      {"007", "7"}, {"0.0", "0"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(Amount::Parse(text).value().Text(), shown) << text;
  // Eight decimals are the limit: 0.00000001 parses above, 0.000000001 is refused here instead of
  // being rounded.
  for (const char* text : {"", "-", ".", "1e3", "1.2.3", " 1", "+1", "1,000", "0.000000001", "١٢", "열"}) {
    EXPECT_FALSE(Amount::Parse(text)) << text;
  }
  EXPECT_EQ((*Amount::Parse("0.1") + *Amount::Parse("0.2")).Text(), "0.3");
  EXPECT_EQ(Amount::Parse("10000")->Times(*Amount::Parse("0.005")).Text(), "50");
  EXPECT_EQ(Amount::FromJson(Json(1250.5))->Text(), "1250.5");
}

using Ledger = SandboxTest;

TEST_F(Ledger, ADepositIsCreditedExactlyAndListedInTheHistory) {
  // The member starts with 1250.5 QRB, so three deposits of 0.1 must give 1250.8 with no rounding
  // tail.
  for (int deposit = 0; deposit < 3; ++deposit) Control("deposit", {{"symbol", "QRB"}, {"amount", "0.1"}});
  const Json member = Read("member");
  EXPECT_EQ(member.at("tokens").at("QRB"), "1250.8");
  const Json& last = member.at("token_history").back();
  EXPECT_EQ(last.at("kind"), "deposit");
  EXPECT_EQ(last.at("amount"), "0.1");
  EXPECT_EQ(last.at("balance"), "1250.8");

  const Response refused = server->Handle({.method = "POST",
                                           .path = "/control/deposit",
                                           .headers = ControlHeaders("/control/deposit"),
                                           .body = Dump({{"symbol", "QRB"}, {"amount", "1e3"}})});
  EXPECT_EQ(refused.status, 400);
}

// A balance of any length reads back as it was stored; one that cannot be read exactly refuses what asks for it and
// is kept as it is, rather than count as nothing.
TEST_F(Ledger, ABalanceOfAnyLengthReadsBackExactlyOrRefuses) {
  Control("member", {{"tokens", {{"QRB", "98765432109876543210.12345678"}}}});
  EXPECT_EQ(Send("AI753", {{"symbol", "QRB"}}).at("token_count"), "98765432109876543210.12345678");
  // The last decimals add up to 0.12345680, shown without the trailing zero; the twenty digits
  // before the point are more than a double can hold.
  Control("deposit", {{"symbol", "QRB"}, {"amount", "0.00000002"}});
  EXPECT_EQ(Read("member").at("tokens").at("QRB"), "98765432109876543210.1234568");
  // In turn: nine decimals, 21 digits before the point, and a JSON floating-point number.
  for (const Json& unreadable : {Json("1.123456789"), Json("123456789012345678901"), Json(1e21)}) {
    Control("member", {{"tokens", {{"QRB", unreadable}}}});
    EXPECT_EQ(Result("AI753", {{"symbol", "QRB"}}), "error") << unreadable;
    EXPECT_EQ(Read("member").at("tokens").at("QRB"), unreadable);
  }
}

TEST_F(Ledger, BalancesSurviveARestartAsText) {
  Control("deposit", {{"symbol", "TMQ"}, {"amount", "2.25"}});
  Get("/control/clock");
  Start();
  EXPECT_EQ(Read("member").at("tokens").at("TMQ"), "50.25");
}

}  // namespace
}  // namespace sandbox
