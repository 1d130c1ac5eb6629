/*
 * Runs a claim in two round trips: the status reply picks a question or a notice, and a yes to the
 * question sends the claim. RequestStatus stores the index that RequestCoupon later sends, so it
 * has to come first. The owner follows through the hooks, and those called directly here are
 * tested first because they may be unset.
 */
#include "shop/coupons/coupon_claim.h"

#include "api/coupon_book.h"
#include "api/game_actions.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

constexpr char kAskCoupon[] = "쿠폰 획득 기회 1개를 사용하여\n쿠폰을 획득하시겠습니까?\n\n";
constexpr char kChancesLeft[] = "남은 쿠폰 획득 기회 : {0}";
constexpr char kNoChances[] =
    "쿠폰 획득 기회 모두 사용하셨습니다.\n\n남은 쿠폰 획득 기획 : 0회\n(획득 기회는 상단 + 버튼을 누르신 후 구매 가능 "
    "합니다.)";
constexpr char kAskPoints[] = "상품이 모두 매진 되었습니다.\nTP로 받으시겠습니까?\n({0}{1})\n\n";
constexpr char kEventEnded[] = "쿠폰 이벤트가 종료 되었습니다.";
constexpr char kExchanged[] = "{0}TP 로 교환 되었습니다.";
constexpr char kIssued[] = "모바일 쿠폰을 획득하셨습니다. 내쿠폰함에서 확인해 주세요.";

// The reply's raw number is cast to this, so the values have to stay as the server sends them.
enum class GameStatus : uint8_t { Ended = 0, Running = 1 };

// Every notice of a claim stands above the popup that asked.
void AskOnTop(std::string question, Action yes) {
  ShowPopup<UINoticePopUp>({.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE,
                            .Callbacks = {std::move(yes)},
                            .Message = std::move(question)},
                           true);
}

}  // namespace

void CouponClaim::RequestStatus(uint64_t idx) {
  _idx = idx;
  auto& api = GetApi<API::GetIllustratedBookStatus>();
  api.RequestData().ib_idx = idx;
  api.CompleteMsg = {this, &CouponClaim::CompleteStatus};
  api.Request();
}

void CouponClaim::CompleteStatus(const API::GetIllustratedBookStatusResponse& reply) {
  const std::string chancesLeft = Format(kChancesLeft, reply.available_quantity);
  const bool running = GameStatus{reply.game_status} == GameStatus::Running;
  // The player's chances are looked at before the stock: with 0 chances and 5 coupons left, the
  // notice shows and no question is put.
  if (running && reply.available_quantity == 0) {
    ShowNoticeOnTop(kNoChances);
  } else if (running && reply.coupon_quantity != 0) {
    AskOnTop(kAskCoupon + chancesLeft, {this, [this] { RequestCoupon(COUPON_USE); }});
  } else if (running) {
    // Reached with chances left but no coupons, so a yes claims points instead. An offer of 300
    // with the unit "TP" reads "(300TP)".
    AskOnTop(Format(kAskPoints, reply.exchange_lp, _pointsUnit) + chancesLeft,
             {this, [this] { RequestCoupon(LP_USE); }});
  } else if (GameStatus{reply.game_status} == GameStatus::Ended) {
    ShowNoticeOnTop(kEventEnded, _hooks.Ended);
  }
  // Tested apart from the chain above, so that a player with no chances left still has the coupon
  // reported as sold out.
  if (running && reply.coupon_quantity == 0 && _hooks.SoldOut) _hooks.SoldOut();
  if (_hooks.Counted) _hooks.Counted(reply.coupon_quantity, Format("{0}개", reply.coupon_quantity));
}

void CouponClaim::RequestCoupon(const std::string& requestType) {
  if (_hooks.Sending) _hooks.Sending(_idx, requestType);
  auto& api = GetApi<API::GetIllustratedBookCoupon>();
  api.RequestData().ib_idx = _idx;
  api.RequestData().request_type = requestType;
  api.CompleteMsg = {this, &CouponClaim::CompleteCoupon};
  api.Request();
}

void CouponClaim::CompleteCoupon(const API::GetIllustratedBookCouponResponse& reply) {
  const std::string result = ToLower(reply.result);
  // Compared in lower case, so "OK" and "ok" are the same. Any other result ends here, before the
  // hooks and notices.
  if (result != "ok" && result != "sold_out") return;
  if (result == "sold_out" && _hooks.SoldOut) _hooks.SoldOut();
  if (_hooks.Counted) _hooks.Counted(reply.coupon_count, reply.coupon_total_count_msg);
  // Returns before Claimed, so the pieces are not reported as spent.
  if (result == "sold_out") return ShowNoticeOnTop(reply.result_text);

  if (_hooks.Claimed) _hooks.Claimed();
  if (reply.exchange_lp != 0) {
    PlayerInfo& player = *PlayerInfo::GetInstnace();
    // The reply gives the points added, not a balance: 1000 held and 300 exchanged make 1300.
    player.SetHaveLeafletPoint(player._i_haveLeafletPoint() + reply.exchange_lp);
    return ShowNoticeOnTop(Format(kExchanged, reply.exchange_lp));
  }
  RequestCouponList();
  ShowNoticeOnTop(kIssued);
}

}  // namespace Trovi
