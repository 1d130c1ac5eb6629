// The coupon book: coupons assembled from pieces won at basketball, their stock, and the mobile coupons they become.

#include <algorithm>

#include "base/calendar.h"
#include "base/text.h"
#include "commands/families.h"
#include "world/basketball_wins.h"
#include "world/coupons.h"
#include "world/points.h"

namespace sandbox {
namespace {

// A member's "coupon_book" holds, by the entry's idx, the ids of the pieces held; the stock of each entry is the
// world's, under "coupon_book_stock".
const Json& Entry(Call& call, int64_t idx) {
  // The returned reference points into the world's content, not to a copy, so callers can keep its
  // address while they work. An unknown idx throws, so callers need no check.
  for (const Json& entry : call.world.Content("coupon_books")) {
    if (entry.at("idx") == idx) return entry;
  }
  throw Refusal{"error", "없는 쿠폰입니다."};
}

// The first use copies the entry's starting stock from the content into the world's state. From
// then on only the state counts, so a later change to the content's number does not affect an
// entry already used. Callers change the stock through the returned reference.
Json& Stock(World& world, const Json& entry) {
  Json& stocks = world.State()["coupon_book_stock"];
  const std::string key = Dump(entry.at("idx"));
  if (!stocks.contains(key)) stocks[key] = entry.at("stock");
  return stocks[key];
}

// Creates the empty list on first use, so callers can search it or append to it at once.
Json& HeldPieces(Json& member, const Json& entry) {
  Json& held = member["coupon_book"][Dump(entry.at("idx"))];
  if (!held.is_array()) held = Json::array();
  return held;
}

bool Holds(const Json& held, int64_t piece) { return std::find(held.begin(), held.end(), piece) != held.end(); }

// Piece ids start at 0 but picture names at 1: piece 0 of picture "a" is "a_1.png".
std::string PieceUrl(Call& call, const Json& entry, int64_t piece) {
  return call.world.Url("/pictures/piece/" + entry.at("picture").get<std::string>() + "_" + std::to_string(piece + 1) +
                        ".png");
}

// Reads stock and pieces through Stock and HeldPieces, so merely listing an entry may create both
// records. The event's dates are worked out from the current time on each call, 30 days back and
// 60 ahead, and are not stored.
Json Described(Call& call, const Json& entry) {
  const int64_t stock = Stock(call.world, entry);
  const Json& held = HeldPieces(call.Member(), entry);
  Json pieces = Json::array();
  for (int64_t piece = 0; piece < entry.at("pieces").get<int64_t>(); ++piece) {
    pieces.push_back(
        {{"id", piece}, {"aquired", Holds(held, piece) ? 1 : 0}, {"thumbnail", PieceUrl(call, entry, piece)}});
  }
  const std::string picture = entry.at("picture");
  return {{"idx", entry.at("idx")},
          {"coupon_id", entry.at("coupon_id")},
          {"event_name", entry.at("event_name")},
          {"coupon_count", stock},
          {"cp_contents", entry.at("cp_contents")},
          {"start_time", FormatDate(call.world.Now() - 30 * kDay) + " 00:00:00"},
          {"end_time", FormatDate(call.world.Now() + 60 * kDay) + " 23:59:59"},
          {"active", entry.at("active").get<bool>() ? 1 : 0},
          {"thumbnail", call.world.Url("/pictures/coupon/" + picture + ".png")},
          {"coupon_use_period_msg", "발급일로부터 " + std::to_string(entry.at("use_days").get<int64_t>()) + "일"},
          {"coupon_total_count_msg", std::to_string(stock) + "개"},
          {"coupon_event_period_msg", FillDays("{day-30|%Y.%m.%d} ~ {day+60|%Y.%m.%d}", call.world.Now())},
          {"pieces", pieces},
          {"level", entry.at("level")}};
}

// Read afresh on each call, so a reply built after a chance is spent shows the lower number.
int64_t Chances(Call& call) { return call.Member().at("basketball_chances"); }

Json GetIllustratedBookList(Call& call) {
  Json list = Json::array();
  for (const Json& entry : call.world.Content("coupon_books")) list.push_back(Described(call, entry));
  return {{"available_quantity", Chances(call)}, {"couponList", list}};
}

Json GetIllustratedBookStatus(Call& call) {
  const Json& entry = Entry(call, call.Integer("ib_idx"));
  return {{"game_status", entry.at("active").get<bool>() ? 1 : 0},
          {"coupon_quantity", Stock(call.world, entry)},
          {"available_quantity", Chances(call)},
          {"exchange_lp", entry.at("exchange_lp")}};
}

// A basketball game won gives one piece, once per game: a piece not yet held of a running entry, at random. Only a
// game that the member played under the server's session and whose result won counts.
Json GetIllustratedBookPiece(Call& call) {
  Json& member = call.Member();
  const std::string& session = call.Text("game_session_id");
  Json& rewarded = member["coupon_book_games"];
  if (!rewarded.is_array()) rewarded = Json::array();
  // A game already rewarded is refused here, before the win is looked up, because its win is
  // forgotten once it has paid.
  if (session.empty() || std::find(rewarded.begin(), rewarded.end(), session) != rewarded.end()) {
    throw Refusal{"error", "이미 조각을 받은 게임입니다."};
  }
  if (!WonBasketball(member, session)) throw Refusal{"not_won", "이긴 농구 게임에만 조각을 드립니다."};
  // Each missing piece is one candidate with the same chance. If one entry lacks 3 pieces and
  // another 1, the first is picked 3 times in 4.
  std::vector<std::pair<const Json*, int64_t>> open;
  for (const Json& entry : call.world.Content("coupon_books")) {
    if (!entry.at("active").get<bool>()) continue;
    const Json& held = HeldPieces(member, entry);
    for (int64_t piece = 0; piece < entry.at("pieces").get<int64_t>(); ++piece) {
      if (!Holds(held, piece)) open.emplace_back(&entry, piece);
    }
  }
  // With nothing left to give, the call ends before the win is forgotten or the game is recorded.
  if (open.empty()) throw Refusal{"error", "모든 조각을 모았습니다."};
  const auto [entry, piece] = open[call.world.Roll(0, std::ssize(open) - 1)];
  // The piece is stored before the reply is built, so Described already shows it as held.
  // Forgetting the win and recording the session together close the game to a second piece.
  HeldPieces(member, *entry).push_back(piece);
  ForgetBasketballWin(member, session);
  rewarded.push_back(session);
  return {{"ib_piece_no", piece},
          {"ib_piece_img", PieceUrl(call, *entry, piece)},
          {"coupon_data", Described(call, *entry)}};
}

// "CP" takes the coupon while there is stock; "LP" takes the entry's points once it is sold out. Either spends one
// chance and the completed pieces.
Json GetIllustratedBookCoupon(Call& call) {
  Json& member = call.Member();
  const Json& entry = Entry(call, call.Integer("ib_idx"));
  const std::string& kind = call.Text("request_type");
  if (kind != "CP" && kind != "LP") throw Refusal{"bad_request", "잘못된 요청입니다."};
  if (!entry.at("active").get<bool>()) throw Refusal{"error", "쿠폰 이벤트가 종료 되었습니다."};
  Json& held = HeldPieces(member, entry);
  // Comparing counts is enough, because GetIllustratedBookPiece adds only pieces not yet held, so
  // the list has no duplicates.
  if (std::ssize(held) < entry.at("pieces").get<int64_t>()) throw Refusal{"error", "조각을 모두 모아 주세요."};
  if (Chances(call) <= 0) throw Refusal{"error", "쿠폰 획득 기회가 없습니다."};
  Json& stock = Stock(call.world, entry);

  Json reply = {{"coupon_title", entry.at("event_name")}, {"exchange_lp", 0}};
  if (kind == "CP") {
    // Selling out is answered with a normal reply, not a refusal, and returns before anything is
    // spent. The member keeps the pieces and the chance and can ask again with "LP".
    if (stock.get<int64_t>() <= 0) {
      return {{"result", "sold_out"},
              {"result_text", "상품이 모두 매진 되었습니다."},
              {"coupon_count", 0},
              {"coupon_total_count_msg", "0개"},
              {"available_quantity", Chances(call)},
              {"coupon_title", entry.at("event_name")},
              {"exchange_lp", 0}};
    }
    Increase(stock, -1);
    GiveMobileCoupon(call.world, member,
                     {.title = entry.at("event_name"),
                      .store_name = entry.at("store_name"),
                      .image = call.world.Url("/pictures/coupon/" + entry.at("picture").get<std::string>() + ".png"),
                      .contents = entry.at("cp_contents"),
                      .kind = "collection",
                      .valid_days = entry.at("use_days")});
  } else {
    // Points are only for a sold-out entry. If the last coupon takes the stock from 1 to 0, the
    // next member to complete the entry can take points.
    if (stock.get<int64_t>() > 0) throw Refusal{"error", "아직 쿠폰이 남아 있습니다."};
    const int64_t points = entry.at("exchange_lp");
    EarnPoints(call.world, member, points, entry.at("event_name").get<std::string>() + " 조각 교환");
    reply["exchange_lp"] = points;
  }
  // Reached by both kinds once the reward is given. It empties the member's stored list through
  // the reference, so the entry must be collected anew.
  held = Json::array();
  Increase(member["basketball_chances"], -1);
  // The reference to the stock sees the decrease: a "CP" request that found 5 reports 4.
  reply.update({{"coupon_count", stock},
                {"coupon_total_count_msg", std::to_string(stock.get<int64_t>()) + "개"},
                {"available_quantity", Chances(call)}});
  return reply;
}

Json UseCoupon(Call& call) {
  // The pointer leads to the member's stored coupon, so marking it "Y" lasts, and a second use is
  // refused by the check on "N".
  Json* coupon = FindMobileCoupon(call.Member(), call.Text("coupon_code"));
  if (!coupon) throw Refusal{"error", "없는 쿠폰입니다."};
  if ((*coupon)["used"] != "N") throw Refusal{"error", "이미 발급 받은 쿠폰입니다."};
  (*coupon)["used"] = "Y";
  return {{"result_text", "쿠폰이 발급되었습니다."}};
}

}  // namespace

// The handlers are private to this file, so they are reachable only through the numbers registered
// here.
void AddCouponBookCommands(Routes& routes) {
  routes.ForMembers(305, UseCoupon);
  routes.ForMembers(500, GetIllustratedBookStatus);
  routes.ForMembers(501, GetIllustratedBookList);
  routes.ForMembers(502, GetIllustratedBookPiece);
  routes.ForMembers(503, GetIllustratedBookCoupon);
}

}  // namespace sandbox
