// Store receipts. Each is credited once, however often it is sent.

#include "commands/families.h"
#include "world/progress.h"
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

Json RedeemReceipt(Call& call) {
  Json& member = call.Member();
  const Json* product = FindBy(TableRows(call.world, "ProductsDataTable"), "code", call.Text("productCode"));
  const std::string& transaction = call.Text("transactionId");
  if (!product || product->at("price") != call.Integer("price") || transaction.empty()) {
    throw Refusal{"error", "결제 정보를 확인할 수 없습니다."};
  }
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

}  // namespace

void AddPurchaseCommands(Routes& routes) {
  routes.ForMembers(755, RedeemReceipt);
  routes.ForMembers(756, RedeemReceipt);
}

}  // namespace sandbox
