/*
 * Pins down the JSON text of an order for each kind of character, then follows one sealed order
 * through a signed-in app to the test server. There it must stand in the body as sealed and
 * decipher to the same password.
 */
#include "wallet/wizards/sealed_order.h"

#include "api/wallet.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

struct Order {
  std::string symbol, passwd;
};
BOOST_DESCRIBE_STRUCT(Order, (), (symbol, passwd))

TEST(OrderJson, WritesCompactStringsWithUpperCaseEscapesBeyondAscii) {
  // The emoji is U+1F600, beyond 16 bits, so it becomes the pair D83D DE00; a lone \xff is not
  // valid UTF-8 and becomes FFFD.
  const std::pair<const char*, const char*> cases[] = {
      {"trovi1234!", R"("trovi1234!")"},
      {"비번", R"("\uBE44\uBC88")"},
      {"a\"b\\c/d", R"("a\"b\\c/d")"},
      {"\b\t\n\f\r\x01\x7f", R"("\b\t\n\f\r\u0001\u007F")"},
      {"é😀", R"("\u00E9\uD83D\uDE00")"},
      {"\xff", R"("\uFFFD")"},
      {"", R"("")"},
  };
  for (const auto& [password, written] : cases) {
    EXPECT_EQ(WriteOrderJson(Order{"QRB", password}), std::string(R"({"symbol":"QRB","passwd":)") + written + "}")
        << password;
  }
}

using SealedOrderTest = AppTest;

TEST_F(SealedOrderTest, ReachesTheServerEscapedOnceAndDeciphered) {
  SignIn();
  const Order order{"QRB", "비밀 +/= pass"};
  const Escaped sealed = SealOrder(order);
  EXPECT_EQ(sealed.Wire().find_first_of("+/="), std::string::npos);
  EXPECT_EQ(sealed.Wire().find("%2B"), std::string::npos);

  auto& verify = GetApi<API::VerifyOtpNumber>();
  verify.RequestData().data = sealed;
  verify.Request();
  app->WaitForIdle();
  app->Tap("확인");  // the server's refusal of an order that is not one
  const SeenRequest seen = server.LastRequest("AI730");
  // Finding the wire text unchanged shows that the request added no second escaping.
  EXPECT_NE(seen.UnmaskedBody().find("data=" + sealed.Wire()), std::string::npos);
  EXPECT_EQ(seen.Deciphered("data")["passwd"].AsString(), "비밀 +/= pass");
}

}  // namespace
}  // namespace Trovi
