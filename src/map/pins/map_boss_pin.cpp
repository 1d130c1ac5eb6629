#include "map/pins/map_boss_pin.h"

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "engine/world/renderer.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

void MapBossPin::Awake() {
  MapPinBase::Awake();
  _circleImg = Child<SpriteRenderer>(CIRCLE_IMG);
}

void MapBossPin::Init(const MapPinBaseParam& param) {
  const auto& boss = dynamic_cast<const MapBossPinParam&>(param);
  _eventData = boss.EventData;
  _bossData = boss.BossData;
  _radius = static_cast<float>(_eventData.boss_event_radius) * 0.001f;
  _circleImg->Object()->SetActive(true);
  MapPinBase::Init(param);
}

void MapBossPin::UpdatePos() {
  MapPinBase::UpdatePos();
  ScaleCircle(*_circleImg, 2 * _radius);
}

void MapBossPin::PinEnable(bool enable) {
  MapPinBase::PinEnable(enable);
  _circleImg->Object()->SetActive(enable);
}

// The start popup checks the distance and the entries; the pin only fetches the rankings that it shows.
void MapBossPin::MapPinClick() {
  // The reply opens the event that was tapped: a pooled pin may stand for another event by the time it comes.
  MapBossPinParam tapped;
  tapped.EventData = _eventData;
  tapped.BossData = _bossData;
  auto& command = GetApi<API::GetBossEventRankList>();
  command.RequestData().boss_evt_no = _eventData.boss_evt_no;
  command.CompleteMsg = {this, [this, tapped](const API::GetBossEventRankListResponse& response) {
                           CompleteGetBossEventRankList(tapped, response);
                         }};
  command.Request();
}

void MapBossPin::CompleteGetBossEventRankList(const MapBossPinParam& tapped,
                                              const API::GetBossEventRankListResponse& response) {
  UIBossStartPopUp::Open(tapped.EventData, tapped.BossData, response, GetOwnerPos());
}

}  // namespace Trovi
