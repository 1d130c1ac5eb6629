#include "main/events/event_status_check_manager.h"

#include "api/boss.h"
#include "api/system.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "records/tables/shop_tables.h"
#include "shop/purchase/iap_manager.h"

namespace Trovi {
namespace {

constexpr char kStatusUnknown[] = "현재 이벤트 관련 상태를 점검 중입니다.\n잠시 후 다시 이용해 주세요";
constexpr char kBasketballEnded[] =
    "현회차 AR농구 이벤트가 종료되었습니다.\n획득한 도감과 보유(구매포함)하신 획득 기회는\n회차별 초기화 됩니다.";

bool RefuseGame(const char* reason) {
  ShowNoticeOnTop(reason);
  return false;
}

}  // namespace

void EventStatusCheckManager::RequestStatus() {
  auto& api = GetApi<API::GetEventStatus>();
  api.CompleteMsg = {this, &EventStatusCheckManager::RequestComplete};
  api.Request();
}

void EventStatusCheckManager::RequestComplete(const API::GetEventStatusResponse& reply) {
  _statusData = reply;
  // Each main scene asks again while the last answer's wait still runs; one wait per answer would add a polling chain.
  _nextRequest.Stop();
  _nextRequest = After(REQUEST_DELAY_TIME, {this, &EventStatusCheckManager::Poll});
  UpdateEventMsg();
  if (EventType{reply.boss_monster_event_status} != EventType::Active) return;
  _bossEvents.reset();
  RequestBossEventList();
}

// After a logout the polling rests until the next main scene: asked with no session, the server would refuse it with a
// notice over the sign-in screens.
void EventStatusCheckManager::Poll() {
  if (PlayerInfo::GetInstnace()->HasPlayerData()) RequestStatus();
}

void EventStatusCheckManager::RequestBossEventList() {
  auto& api = GetApi<API::GetBossEventList>();
  api.CompleteMsg = {this, &EventStatusCheckManager::CompleteGetBossEventList};
  api.Request();
}

void EventStatusCheckManager::CompleteGetBossEventList(const API::GetBossEventListResponse& reply) {
  _bossEvents = reply;
  CompleteBossEventListMsg();
}

bool EventStatusCheckManager::CheckBasketBallGame() {
  if (!_statusData) return RefuseGame(kStatusUnknown);
  if (EventType{_statusData->basketball_status} == EventType::Deactive) return RefuseGame(kBasketballEnded);
  if (_statusData->basketball_available_quantity > 0) return true;
  OfferBasketballChances();
  return false;
}

void EventStatusCheckManager::OfferBasketballChances() {
  const auto* product = Row<ProductsDataTable>(COUPON_NO);
  if (!product) return;
  // The code by value: the tables may be replaced while the notice is open.
  const Action buy{this, [code = product->code] { IAPManager::Instance()->BuyProductID(code, "", nullptr); }};
  ShowPopup<UINoticePopUp>(
      {.Type = UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE, .Callbacks = {buy}, .Message = PurchasePrompt(*product)},
      true);
}

bool EventStatusCheckManager::CheckBossGame() {
  if (_statusData && EventType{_statusData->boss_monster_event_status} == EventType::Deactive) {
    return RefuseGame("보스 이벤트가 종료되었습니다.");
  }
  return (_statusData && _bossEvents) || RefuseGame(kStatusUnknown);
}

}  // namespace Trovi
