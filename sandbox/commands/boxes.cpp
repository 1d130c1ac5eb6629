// The random box, drawn by the chances it publishes; the point history with its cancel barcodes; promotion codes;
// the advertisers' offers and their states.

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "commands/paging.h"
#include "world/ledger.h"
#include "world/points.h"

namespace sandbox {
namespace {

// EarnPoints receives this as the reason for a box's point prize, and GetLpointHistoryList sends
// such reasons back to the member as "contents".
constexpr char kBoxReason[] = "랜덤 박스";

// The published line's chance: "50%" weighs 50, "0.5%" weighs 0.5.
double Weight(const Json& line) {
  // std::stod reads the leading number and stops at the percent sign, so "0.5%" gives 0.5. Text
  // that does not begin with a number throws, and the line then weighs 0, as a negative chance
  // does, so one bad line cannot stop the draw.
  const std::string text = line.at("prob_text");
  try {
    return std::max(0.0, std::stod(text));
  } catch (const std::exception&) {
    return 0;
  }
}

// A line of the published table, drawn by its weight; null when nothing weighs anything.
const Json* DrawLine(World& world, const Json& lines) {
  // The weights need not add up to 100, because the roll is scaled to their sum. A sum of 0, which
  // an empty table also gives, returns before lines.back() could be reached.
  double total = 0;
  for (const Json& line : lines) total += Weight(line);
  if (total <= 0) return nullptr;
  // The roll lies from 0 up to, but not including, the total. With weights 50, 0.5 and 49.5, a
  // roll of 500'000 becomes 50.0; the first line brings it to 0, which is not below 0, and the
  // second to -0.5, so the second is drawn.
  double roll = static_cast<double>(world.Roll(0, 999'999)) / 1'000'000 * total;
  for (const Json& line : lines) {
    roll -= Weight(line);
    if (roll < 0) return &line;
  }
  // Reached only if floating-point rounding leaves the roll at 0 or just above after the last
  // subtraction.
  return &lines.back();
}

Json BoxCoupon(World& world, const Json& coupon) {
  const int64_t now = world.Now();
  return {{"id", 800000 + world.NextNumber("box_coupon")},
          {"storeId", 0},
          {"couponCode", std::to_string(world.Roll(100000000000, 999999999999))},
          {"storeName", coupon.at("store_name")},
          {"couponType", "event"},
          {"title", coupon.at("title")},
          {"used", "N"},
          {"img", world.Url(coupon.at("img"))},
          {"saleMsg", coupon.value("sale_msg", "")},
          {"buyDate", FormatDate(now)},
          {"untilDate", FormatDate(now + 30 * kDay)},
          {"monthlyRemainingQuantity", 0}};
}

// "point" is the new balance for a point prize, and -1 for an empty box: the app assigns it as it stands.
Json GrantPrize(Call& call, const Json& prize) {
  // The first of "points", "token" and "coupon" that the prize contains decides what is booked,
  // and the others are ignored. The reply starts with every part blank, and each branch fills in
  // only its own, so a token or coupon prize leaves "point" at 0.
  World& world = call.world;
  Json& member = call.Member();
  Json product = {{"message", prize.at("message")},
                  {"image_url", world.Url(prize.value("image", ""))},
                  {"point", 0},
                  {"token_data", {{"symbol", ""}, {"mb_token_count", ""}}},
                  {"smartcon", Json::object()}};
  if (prize.contains("points")) {
    product["point"] = EarnPoints(world, member, prize.at("points"), kBoxReason);
  } else if (prize.contains("token")) {
    const std::string symbol = prize.at("token");
    BookTokens(world, member, symbol, *Amount::Parse(prize.at("amount").get<std::string>()), "deposit",
               {{"from", "random_box"}});
    // The balance is read after the booking, so it already includes the prize.
    product["token_data"] = {{"symbol", symbol}, {"mb_token_count", TokenBalance(member, symbol)}};
  } else if (prize.contains("coupon")) {
    const Json coupon = BoxCoupon(world, prize.at("coupon"));
    // The new coupon goes to the front of the member's list, and the same object is sent in the
    // reply, so both carry the same id and code.
    member["coupons"].insert(member["coupons"].begin(), coupon);
    product["smartcon"] = coupon;
  } else {
    product["point"] = -1;
  }
  return product;
}

Json OpenRandomBox(Call& call) {
  World& world = call.world;
  const Json& box = world.Content("rules").at("random_box");
  // Both refusals come before the draw, so a refused call grants nothing and leaves the waiting
  // time as it was.
  if (call.Integer("id") != box.at("id").get<int64_t>()) throw Refusal{"error", "없는 랜덤 박스입니다."};
  Json& member = call.Member();
  if (member.at("box_ready_at").get<int64_t>() > world.Now()) {
    throw Refusal{"error", "아직 랜덤 박스를 열 수 없습니다."};
  }
  const Json& lines = world.Content("tables/RandomBoxProbabilityDataTable").at("randombox_prob_info_data");
  const Json* line = DrawLine(world, lines);
  const Json& prizes = box.at("prizes");
  // Prizes are keyed by the serial number of the drawn line. A line whose number has no prize
  // yields the empty box.
  const std::string serial = line ? std::to_string(line->at("serialno").get<int64_t>()) : "";
  const Json empty = {{"message", "아쉽게도 꽝!"}};
  const Json product = GrantPrize(call, prizes.contains(serial) ? prizes.at(serial) : empty);
  // An empty box starts the wait too. Opened at 1000 with a cooltime of 600, the box is ready at
  // exactly 1600, since the check above refuses only a later ready time.
  member["box_ready_at"] = world.Now() + box.at("cooltime").get<int64_t>();
  return {{"id", box.at("id")}, {"product", product}, {"cooltime", box.at("cooltime")}};
}

// The values are the numbers the app sends as "list_type", which are cast straight to this type,
// so they must not be renumbered.
enum class ListType { Total = 1, Acquire, Usage, Payment };

bool Shows(const Json& entry, ListType type) {
  const int64_t amount = entry.at("amount");
  // The presence of a cancel code is what marks an entry as a payment. It keeps payments out of
  // Usage, though their amount may be negative.
  const bool payment = entry.contains("cancel_code");
  switch (type) {
    case ListType::Acquire:
      return amount > 0;
    case ListType::Usage:
      return amount < 0 && !payment;
    case ListType::Payment:
      return payment;
    default:
      // Total ends here, and so does a number outside the enum, which therefore lists everything.
      return true;
  }
}

// Newest first, within the last `period` days, of the asked kind. A payment's cancel code travels enciphered.
Json GetLpointHistoryList(Call& call) {
  World& world = call.world;
  const Json& member = call.Member();
  const int64_t days = std::clamp<int64_t>(call.Integer("period"), 1, 365);
  const auto type = static_cast<ListType>(call.Integer("list_type"));
  const int64_t since = world.Now() - days * kDay;
  // These point into the member's own history, so the history must not change before the rows are
  // built.
  std::vector<const Json*> shown;
  const Json& history = member.at("point_history");
  for (auto entry = history.rbegin(); entry != history.rend(); ++entry) {
    if (entry->at("at").get<int64_t>() >= since && Shows(*entry, type)) shown.push_back(&*entry);
  }
  const Page page = CursorPage(call, std::ssize(shown));
  Json rows = Json::array();
  for (int64_t index = page.first; index < page.end; ++index) {
    const Json& entry = *shown[index];
    const std::string cancel = entry.value("cancel_code", "");
    // An entry without its own "tr_id" gets its place in the filtered list, counted from 1.
    rows.push_back({{"tr_id", entry.value("tr_id", static_cast<int64_t>(index + 1))},
                    {"contents", entry.at("reason")},
                    {"leaflet_point", entry.at("amount")},
                    {"date", FormatTime(entry.at("at"), "%Y.%m.%d %H:%M")},
                    {"barcode", cancel.empty() ? "" : world.RequestCipher().Encrypt(cancel)}});
  }
  // "end_cursor" counts the rows left after this page: with 25 shown and the page ending at 10, it
  // is "15".
  return {{"transaction_period", FormatTime(since, "%Y.%m.%d") + " ~ " + FormatTime(world.Now(), "%Y.%m.%d")},
          {"transactions", rows},
          {"page_info", {{"next_page", page.HasNext()}, {"end_cursor", std::to_string(page.total - page.end)}}},
          {"my_info", {{"leaflet_point", member.at("points")}}}};
}

// An offer's state for the member: 1 open, 2 joined and awaited, 3 confirmed and payable, 4 paid.
int64_t OfferStatus(Json& member, int64_t adIdx) {
  // A member without offers gets an empty object here, so even a read may write to the member. An
  // offer with no record counts as 1, open.
  Json& offers = member["offers"];
  if (offers.is_null()) offers = Json::object();
  return offers.value(std::to_string(adIdx), 1);
}

const Json& Offer(Call& call) {
  for (const Json& offer : call.world.Content("offers").at("offers")) {
    if (offer.at("ad_idx") == call.Integer("ad_idx")) return offer;
  }
  throw Refusal{"error", "없는 광고입니다."};
}

Json GetMyAdList(Call& call) {
  Json& member = call.Member();
  Json rows = Json::array();
  // Each offer is copied, because the edits below must not reach the shared content.
  for (Json offer : call.world.Content("offers").at("offers")) {
    const int64_t status = OfferStatus(member, offer.at("ad_idx"));
    if (status >= 4) continue;
    offer["ad_status"] = status;
    if (status == 3) offer["button_text"] = "보상 받기";
    // The link and the notice are held back from the list; ADJoin hands them out.
    offer.erase("action_url");
    offer.erase("notice_msg");
    rows.push_back(offer);
  }
  return {{"ad_list", rows}};
}

// An offer with a link sends the member there and is confirmed at the next join; one without is confirmed at once.
Json ADJoin(Call& call) {
  const Json& offer = Offer(call);
  Json& member = call.Member();
  const std::string key = std::to_string(offer.at("ad_idx").get<int64_t>());
  const int64_t status = OfferStatus(member, offer.at("ad_idx"));
  if (status >= 3) throw Refusal{"error", "이미 참여한 광고입니다."};
  // With a link, the first join moves 1 to 2 and the second falls through to 3. Without one, the
  // first join goes from 1 to 3. The check above stops a paid offer from returning to 3.
  if (offer.contains("action_url") && status == 1) {
    member["offers"][key] = 2;
    return {{"action_url", offer.at("action_url")}, {"notice_msg", ""}, {"ad_status", 2}};
  }
  member["offers"][key] = 3;
  return {{"action_url", ""},
          {"notice_msg", offer.value("notice_msg", "참여가 확인되었어요. 보상을 받아 주세요.")},
          {"ad_status", 3}};
}

Json ADSaving(Call& call) {
  const Json& offer = Offer(call);
  Json& member = call.Member();
  // Only state 3 pays, and the state becomes 4 before the points are added, so a repeated request
  // is refused.
  if (OfferStatus(member, offer.at("ad_idx")) != 3) throw Refusal{"error", "아직 보상을 받을 수 없습니다."};
  member["offers"][std::to_string(offer.at("ad_idx").get<int64_t>())] = 4;
  const int64_t price = offer.at("price");
  const int64_t balance = EarnPoints(call.world, member, price, "광고 보상 " + offer.at("ad_owner").get<std::string>());
  return {{"saving_price", price}, {"mb_leaflet_point", balance}, {"ad_name", offer.at("title")}};
}

}  // namespace

void AddBoxCommands(Routes& routes) {
  routes.ForMembers(213, GetMyAdList);
  routes.ForMembers(214, ADJoin);
  routes.ForMembers(215, ADSaving);
  routes.ForMembers(607, GetLpointHistoryList);
  routes.ForMembers(728, OpenRandomBox);
}

}  // namespace sandbox
