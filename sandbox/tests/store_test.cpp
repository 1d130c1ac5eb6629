// The store's side and the receipts checked against it.

#include "tests/fixture.h"

namespace sandbox {
namespace {

class Store : public SandboxTest {
 protected:
  int64_t Batteries() { return Read("member").at("batteries"); }
  // The tests make this member through Control before they ask for its number.
  int64_t Other() { return ReadMember(kOther).at("no"); }
  static constexpr const char* kOther = "other@trovi.example";
};

TEST_F(Store, AReceiptThatTheStoreTookIsCreditedOnceToItsMember) {
  // Receipt both registers the purchase with the store's side and returns the form that the app
  // would send. A fourth argument of false leaves the registration out, and a fifth names the
  // paying account.
  const Form receipt = Receipt("battery_small", 1200, "GPA.1");
  const int64_t before = Batteries();
  EXPECT_EQ(Send("AI755", receipt).at("possble_buy_battery_count"), before + 5);
  // Sending the receipt again is answered "ok" but adds nothing: the count stays at five above the
  // start, so an app that lost the first answer can repeat itself.
  EXPECT_EQ(Send("AI755", receipt).at("result"), "ok");
  EXPECT_EQ(Batteries(), before + 5);
}

// Made up, changed on the way, or already credited to someone else: none of them pays.
TEST_F(Store, AReceiptTheStoreDidNotIssueOrThatAnotherMemberWasGivenIsRefused) {
  Form otherProduct = Receipt("battery_small", 1200, "GPA.2");
  // The registration still says battery_small, so the receipt no longer agrees with it. The next
  // form does the same with the purchase token.
  otherProduct["productCode"] = "basketball_chance";
  Form otherToken = Receipt("battery_small", 1200, "GPA.3");
  otherToken["purchaseToken"] = "token-GPA.9";
  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  // Registered to the other member, and so built after Control has made that member.
  const Form credited = Receipt("battery_small", 1200, "GPA.4", true, Other());
  // LogIn replaces the session, so the player's is put aside here and restored once the other
  // member has been credited.
  const std::string mine = session;
  ASSERT_EQ(LogIn("other@trovi.example", "other1234!").at("result"), "ok");
  ASSERT_EQ(Result("AI755", credited), "ok");
  session = mine;

  const int64_t batteries = Batteries();
  const int64_t chances = Read("member").at("basketball_chances");
  const struct {
    Form receipt;
    const char* result;
    const char* text;
  } refused[] = {
      {Receipt("battery_small", 1200, "GPA.5", false), "receipt_unknown", "스토어에서 확인되지 않은 결제입니다."},
      {otherProduct, "receipt_unknown", "스토어에서 확인되지 않은 결제입니다."},
      {otherToken, "receipt_unknown", "스토어에서 확인되지 않은 결제입니다."},
      {credited, "receipt_used", "다른 회원에게 이미 지급된 결제입니다."},
  };
  for (const auto& [receipt, result, text] : refused) {
    const Json reply = Send("AI755", receipt);
    EXPECT_EQ(reply.at("result"), result) << receipt.at("transactionId");
    EXPECT_EQ(reply.at("result_text"), text);
  }
  // The transaction id is registered and even credited, but through AI755; naming it as an
  // original identifier does not make it known to AI756.
  EXPECT_EQ(Send("AI756", {{"productCode", "battery_small"},
                           {"transactionId", "GPA.4"},
                           {"originalTransactionIdentifier", "GPA.4"},
                           {"price", "1200"},
                           {"extra_data", ""}})
                .at("result"),
            "receipt_unknown");
  EXPECT_EQ(Batteries(), batteries);
  EXPECT_EQ(Read("member").at("basketball_chances"), chances);
}

// Another member who has the transaction id, or even the whole receipt, gets nothing for it: neither through the
// other store's command with the proof that this store's registration lacks left empty, nor through its own.
TEST_F(Store, AReceiptIsCreditedOnlyThroughItsStoresCommandWithItsWholeProofToItsPayer) {
  Form google = Receipt("battery_small", 1200, "GPA.10");
  // This store's proof is the original transaction identifier, where the other's is a package name
  // and a purchase token. The registration's fields tell which store the purchase belongs to.
  const Form apple = {{"productId", "battery_small"},
                      {"transactionId", "2000.10"},
                      {"originalTransactionIdentifier", "2000.10"},
                      {"accountId", std::to_string(kMe)}};
  ASSERT_EQ(RegisterPurchase(apple).status, 200);
  Form appleReceipt = {{"productCode", "battery_small"},
                       {"transactionId", "2000.10"},
                       {"originalTransactionIdentifier", "2000.10"},
                       {"price", "1200"},
                       {"extra_data", ""}};
  Control("member", {{"id", "other@trovi.example"}, {"password", "other1234!"}});
  const std::string mine = session;
  ASSERT_EQ(LogIn("other@trovi.example", "other1234!").at("result"), "ok");

  // The form is taken by value, so the whole receipt stays intact for the later sends. A key that
  // the form lacks is added empty, as happens to the two proof fields put on appleReceipt.
  const auto empty = [](Form form, std::initializer_list<const char*> keys) {
    for (const char* key : keys) form[key] = "";
    return form;
  };
  // The first two rows cross the commands with the missing proof left empty, the third leaves it
  // empty in the right command, and the last two are whole receipts sent by someone who did not
  // pay.
  const struct {
    const char* code;
    Form receipt;
  } tries[] = {
      {"AI756", empty(google, {"originalTransactionIdentifier"})},
      {"AI755", empty(appleReceipt, {"packageName", "purchaseToken"})},
      {"AI755", empty(google, {"purchaseToken"})},
      {"AI755", google},
      {"AI756", appleReceipt},
  };
  for (const auto& [code, receipt] : tries) {
    EXPECT_EQ(Result(code, receipt), "receipt_unknown") << code << " " << receipt.at("transactionId");
  }
  EXPECT_EQ(ReadMember(kOther).at("batteries"), 10);

  session = mine;
  const int64_t before = Batteries();
  // Even the payer is refused when the proof is empty.
  EXPECT_EQ(Result("AI756", empty(google, {"originalTransactionIdentifier"})), "receipt_unknown");
  EXPECT_EQ(Result("AI755", google), "ok");
  EXPECT_EQ(Result("AI756", appleReceipt), "ok");
  EXPECT_EQ(Result("AI756", appleReceipt), "ok");
  // Two purchases of five batteries make ten; the repeated appleReceipt adds none.
  EXPECT_EQ(Batteries(), before + 10);
}

// Only the store registers, with its key; what it registers is whole, sold and its own.
TEST_F(Store, TheStoresSideTakesOnlyTheStoresWholeRegistrations) {
  const Form paid = {{"productId", "battery_small"},
                     {"transactionId", "GPA.7"},
                     {"packageName", "com.trovi.app"},
                     {"purchaseToken", "t"},
                     {"accountId", "1"}};
  EXPECT_EQ(RegisterPurchase(paid, "").status, 401);
  EXPECT_EQ(RegisterPurchase(paid, "sandbox-store-0000").status, 401);
  // This request carries no key header at all, where the two above carry an empty and a wrong one.
  EXPECT_EQ(
      server->Handle({.method = "POST", .path = "/store/purchases", .fields = {{"transactionId", "GPA.7"}}}).status,
      401);
  // The refused calls must not even create the table of purchases.
  EXPECT_FALSE(Read("state").contains("store_purchases"));

  // Each bad form departs from the accepted one in a single point, apart from the empty form at
  // the end: a product that is not sold, no token, no payer, or the proofs of both stores at once.
  Form unsold = paid;
  unsold["productId"] = "gold_bar";
  Form unproven = paid;
  unproven.erase("purchaseToken");
  Form unpaid = paid;
  unpaid.erase("accountId");
  Form twoStores = paid;
  twoStores["originalTransactionIdentifier"] = "GPA.7";
  for (const Form& bad : {unsold, unproven, unpaid, twoStores, Form{}}) {
    EXPECT_EQ(RegisterPurchase(bad).status, 400) << Dump(Json(bad));
  }

  EXPECT_EQ(RegisterPurchase(paid).status, 200);
  EXPECT_EQ(RegisterPurchase(paid).status, 200) << "sent again, its answer lost";
  Form another = paid;
  another["purchaseToken"] = "u";
  // The same transaction id with another token contradicts what is recorded, so it is a conflict
  // and not a repeat, and the first token stays.
  EXPECT_EQ(RegisterPurchase(another).status, 409);
  EXPECT_EQ(Read("state").at("store_purchases").at("GPA.7").at("purchaseToken"), "t");
}

}  // namespace
}  // namespace sandbox
