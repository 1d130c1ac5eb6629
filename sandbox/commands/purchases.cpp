// Store receipts, checked against what the store's side was told as each was paid. Each is credited once, however
// often it is sent.

#include "commands/families.h"
#include "world/progress.h"
#include "world/store_purchases.h"
#include "world/tables.h"

namespace sandbox {
namespace {

constexpr int kBasketballProduct = 1;
constexpr int kBossTicketProduct = 3;

// The daily limit is the app's to keep: a receipt beyond it has been paid for, and is honoured.
void GrantBatteries(World& world, Json& member, const Json& product) {
  const Json* charge = FindBy(TableRows(world, "BatteryChargeDataTable"), "productno", product.at("id"));
  if (!charge) throw Refusal{"error", "판매하지 않는 상품입니다."};
  Increase(member["batteries"], charge->at("battery"));
  Increase(member["daily"]["battery_purchases"]);
  CountActivity(world, member, "battery_buy");
}

void GrantProduct(Call& call, const Json& product) {
  Json& member = call.Member();
  if (product.at("id") == kBasketballProduct) {
    Increase(member["basketball_chances"], call.world.Content("rules").at("basketball_chances_per_purchase"));
  } else if (product.at("id") == kBossTicketProduct) {
    Increase(member["boss_tickets"][call.Text("extra_data")]);
    Increase(member["daily"]["boss_purchases"][call.Text("extra_data")]);
  } else {
    GrantBatteries(call.world, member, product);
  }
}

// Every proof field of the command's store, present and not empty on both sides: a field that the registration lacks
// never matches an empty one, so a payment at one store is not credited through the other's command.
bool Proves(Call& call, const Json& paid, std::initializer_list<const char*> proof) {
  for (const char* key : proof) {
    const std::string& sent = call.Text(key);
    if (sent.empty() || paid.value(key, "") != sent) return false;
  }
  return true;
}

// A receipt is credited only once the store's side says it was paid, for that product, with that receipt's proof, by
// this member; and only to one member, however often it is sent.
void CheckWithTheStore(Call& call, const std::string& transaction, const Json& product,
                       std::initializer_list<const char*> proof) {
  const Json* paid = StorePurchase(call.world, transaction);
  const auto refuse = [] { throw Refusal{"receipt_unknown", "스토어에서 확인되지 않은 결제입니다."}; };
  if (!paid || paid->at("productId") != product.at("code") || !Proves(call, *paid, proof)) refuse();
  const Json& receipts = call.world.State().at("receipts");
  if (receipts.contains(transaction) && receipts.at(transaction).at("member") != call.Member().at("no")) {
    throw Refusal{"receipt_used", "다른 회원에게 이미 지급된 결제입니다."};
  }
  if (paid->value("accountId", "") != Dump(call.Member().at("no"))) refuse();
}

Json RedeemReceipt(Call& call, std::initializer_list<const char*> proof) {
  Json& member = call.Member();
  const Json* product = FindBy(TableRows(call.world, "ProductsDataTable"), "code", call.Text("productCode"));
  const std::string& transaction = call.Text("transactionId");
  if (!product || product->at("price") != call.Integer("price") || transaction.empty()) {
    throw Refusal{"error", "결제 정보를 확인할 수 없습니다."};
  }
  CheckWithTheStore(call, transaction, *product, proof);
  if (Json& receipts = call.world.State().at("receipts"); !receipts.contains(transaction)) {
    GrantProduct(call, *product);
    receipts[transaction] = {{"member", member.at("no")}, {"product", product->at("code")}};
  }
  return {{"result_text", "구매가 완료되었습니다."},
          {"illustratedBookRoundNumber", member.at("basketball_chances")},
          {"possble_buy_ticket_count", member.at("boss_tickets").value(call.Text("extra_data"), 0)},
          {"possble_buy_battery_count", member.at("batteries")},
          {"today_battery_buy_count", member.at("daily").at("battery_purchases")},
          {"vip_info", member.at("vip_info")}};
}

Json RedeemGoogleReceipt(Call& call) { return RedeemReceipt(call, {"packageName", "purchaseToken"}); }
Json RedeemAppleReceipt(Call& call) { return RedeemReceipt(call, {"originalTransactionIdentifier"}); }

}  // namespace

void AddPurchaseCommands(Routes& routes) {
  routes.ForMembers(755, RedeemGoogleReceipt);
  routes.ForMembers(756, RedeemAppleReceipt);
}

}  // namespace sandbox
