// Paying at partner stores: one-time payment barcodes, and points charged by a promotion code.

#include "base/text.h"
#include "commands/families.h"
#include "world/guesses.h"
#include "world/points.h"

namespace sandbox {
namespace {

constexpr int64_t kBarcodeSeconds = 180;
constexpr size_t kBarcodesKept = 20;
constexpr GuessLimit kWrongChargeCodes{.allowed = 5, .seconds = 600};

// Sixteen digits, the first naming the card: 1 for every partner store, 2 for the convenience stores.
std::string BarcodeNumber(World& world, int64_t shop_type) {
  std::string number = std::to_string(shop_type);
  while (number.size() < 16) number += static_cast<char>('0' + world.Roll(0, 9));
  return number;
}

Json CreatePaymentBarcode(Call& call) {
  const int64_t shop_type = call.Integer("shop_type");
  if (shop_type != 1 && shop_type != 2) throw Refusal{"error", "지원하지 않는 매장입니다."};
  Json& member = call.Member();
  const std::string number = BarcodeNumber(call.world, shop_type);
  Json& barcodes = member["payment_barcodes"];
  if (!barcodes.is_array()) barcodes = Json::array();
  barcodes.push_back({{"number", number},
                      {"shop_type", shop_type},
                      {"issued_at", call.world.Now()},
                      {"expires_at", call.world.Now() + kBarcodeSeconds}});
  if (barcodes.size() > kBarcodesKept) barcodes.erase(barcodes.begin());
  return {{"barcode", call.world.RequestCipher().Encrypt(number)}};
}

// Each code credits a member once. Unknown codes are counted against the member, so that codes cannot be guessed.
Json ChargeLpointByCpCode(Call& call) {
  const std::string& code = call.Text("code");
  const Json* charge = nullptr;
  for (const Json& each : call.world.Content("charge_codes")) {
    if (each.at("code") == code) charge = &each;
  }
  const Refusal unknown{"error", "등록되지 않은 프로모션 코드입니다."};
  if (code.empty()) throw unknown;  // nothing typed is no guess
  Json& member = call.Member();
  JudgeGuess(call.world, GuessTally(call.world, "charge_code:" + member.at("id").get<std::string>()), kWrongChargeCodes,
             charge != nullptr, unknown,
             {"code_locked", "프로모션 코드를 5회 잘못 입력했습니다.\n10분 후에 다시 시도해 주세요."});
  Json& used = member["used_charge_codes"];
  if (!used.is_array()) used = Json::array();
  for (const Json& each : used) {
    if (each == code) throw Refusal{"error", "이미 사용한 프로모션 코드입니다."};
  }
  used.push_back(code);
  const int64_t points = charge->at("points");
  const int64_t balance = EarnPoints(call.world, member, points, "프로모션 코드 " + code);
  return {{"charged_leaflet_point", WithCommas(points)}, {"my_leaflet_point", std::to_string(balance)}};
}

}  // namespace

void AddPayCommands(Routes& routes) {
  routes.ForMembers(606, CreatePaymentBarcode);
  routes.ForMembers(609, ChargeLpointByCpCode);
}

}  // namespace sandbox
