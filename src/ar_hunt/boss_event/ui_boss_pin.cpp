#include "ar_hunt/boss_event/ui_boss_pin.h"

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "engine/ui/rect_transform.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "platform/map/map_view.h"

namespace Trovi {

Ref<platform::MapView> UIBossPin::MapPopUpPage::Map() const { return _popup ? _popup->MapView() : nullptr; }

std::optional<Vector2> UIBossPin::MapPopUpPage::MapStateOwnerPos() const {
  if (!_popup || _popup->CurrentState() != UIMapPopUp::MAP_STATE::NORMAL_STATE) return std::nullopt;
  return _popup->GetNormalState().GetOwnerPos();
}

Ref<platform::MapView> UIBossPin::CollectPageView::Map() const { return _page ? _page->MapView() : nullptr; }

std::optional<Vector2> UIBossPin::CollectPageView::MapStateOwnerPos() const {
  if (!_page || _page->CurSubStateType() != CollectPage::COLLECT_SUB_STATE::NORMAL_STATE) return std::nullopt;
  return _page->GetNormalState()->LastOwnerPos();
}

void UIBossPin::Awake() {
  UIMapPinBase::Awake();
  _circleImg = Child<RectTransform>(CIRCLE_IMG);
}

void UIBossPin::Init(const UIMapPinBaseParam& param) {
  const auto& boss = dynamic_cast<const UIBossPinParam&>(param);
  _eventData = boss.EventData;
  _bossData = boss.BossData;
  _collectPage = boss.CollectPage;
  _radius = static_cast<float>(_eventData.boss_event_radius) * 0.001f;
  UIMapPinBase::Init(param);
  FollowMap(_collectPage ? _collectPage->Map() : nullptr);
}

// The circle spans the event's radius at the map's present scale, measured at the pin and in the circle's own units:
// the screen pixels between the map's corners sized it by the window rather than by its canvas.
void UIBossPin::UpdatePos() {
  UIMapPinBase::UpdatePos();
  if (const Ref<platform::MapView> map = _collectPage ? _collectPage->Map() : nullptr) {
    SizeRangeCircle(*_circleImg, *map, _radius);
  }
}

void UIBossPin::OnDown() {
  auto& api = GetApi<API::GetBossEventRankList>();
  api.RequestData().boss_evt_no = _eventData.boss_evt_no;
  api.CompleteMsg = {this, &UIBossPin::CompleteGetBossEventRankList};
  api.Request();
}

// The page may have left its map while the ranking was on its way.
void UIBossPin::CompleteGetBossEventRankList(const API::GetBossEventRankListResponse& response) {
  const std::optional<Vector2> owner = _collectPage ? _collectPage->MapStateOwnerPos() : std::nullopt;
  if (!owner) return;
  UIBossStartPopUp::Open(_eventData, _bossData, response, *owner);
}

}  // namespace Trovi
