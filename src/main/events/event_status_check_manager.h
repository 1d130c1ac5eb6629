#pragma once

#include <cstdint>
#include <optional>

#include "core/singleton.h"
#include "records/boss.h"
#include "records/system.h"

namespace Trovi {

// The server's word on the running events, asked for again every half hour, and the gates of their games.
class EventStatusCheckManager final : public MonoDontDestroySingleton<EventStatusCheckManager> {
 public:
  enum class EventType : uint8_t { Deactive, Active };
  enum class MonsterAdventEventType : uint8_t { None, Jaki, Lavi, Okto, Pibbo };
  using UpdateEventCallBack = Event<>;
  using CompleteBossEventListCallBack = Event<>;

  static constexpr uint64_t COUPON_NO = 1;  // the product that gives more basketball chances
  static constexpr float REQUEST_DELAY_TIME = 1800.0f;

  void RequestStatus();
  void RequestBossEventList();

  // True when the caller may go on. A gate that refuses has told the player why.
  bool CheckBasketBallGame();
  bool CheckBossGame();
  // A two-button notice that sells more basketball chances; nothing when the product is not in the tables.
  void OfferBasketballChances();

  // Null before the first answer. Purchases and coupons change its basketball chances in place.
  API::GetEventStatusResponse* StatusData() { return _statusData ? &*_statusData : nullptr; }
  // Null before the first list and while another is awaited. It outlasts its event, so look at the status too.
  const API::GetBossEventListResponse* BossEventListData() const { return _bossEvents ? &*_bossEvents : nullptr; }

  // After each status answer, and after a completed purchase.
  UpdateEventCallBack UpdateEventMsg;
  CompleteBossEventListCallBack CompleteBossEventListMsg;

 private:
  void RequestComplete(const API::GetEventStatusResponse& reply);
  void CompleteGetBossEventList(const API::GetBossEventListResponse& reply);
  void Poll();

  std::optional<API::GetEventStatusResponse> _statusData;
  std::optional<API::GetBossEventListResponse> _bossEvents;
  RoutineHandle _nextRequest;
};

}  // namespace Trovi
