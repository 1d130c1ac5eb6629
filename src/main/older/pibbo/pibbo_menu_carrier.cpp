#include "main/older/pibbo/pibbo_menu_carrier.h"

#include "ar_games/token_finding/ui_random_token_popup.h"
#include "core/config/global_config.h"
#include "core/popup/notices.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/camera.h"
#include "main/badges/home_buttons.h"
#include "main/battery/battery_manager.h"
#include "main/older/pibbo/ui_main_pibbo_menu.h"
#include "main/shortcuts/animation_queue.h"
#include "map/popup/ui_map_popup.h"

namespace Trovi {

// As the main game button's: the event's gate, then its ranking.
void PibboMenuCarrier::PlayBasketBall() { OpenBasketball(); }

// The first airdrop that is open now, as its pin on the map would offer it.
void PibboMenuCarrier::PlayFindingToken() {
  const auto& config = GlobalConfig::GetInstance()->Config;
  const Ref<BatteryManager> batteries = BatteryManager::Instance();
  if (!batteries->IsBattery(USING_BATTERY_TYPE::FindingToken)) return batteries->ShowBatteryBuyNotice();
  if (config) {
    for (const auto& airdrop : config->airdropData) {
      if (airdrop.status != 1) continue;
      return UIRandomTokenPopUp::Open(airdrop);
    }
  }
  // Without an open airdrop the button would do nothing at all: the notice says why instead.
  ShowNotice("지금은 찾을 수 있는 토큰이 없어요.");
}

// The hunts start from the monsters on the map.
void PibboMenuCarrier::PlayArView() { UIMapPopUp::Open(); }

void PibboMenuCarrier::Start() {
  _menu = Object()->Require<UIMainPibboMenu>();
  _spot = Child<RectTransform>("PibboSpot");
  _camera = Child<Camera>("PibboCamera");
  _menu->PlayBasketBallBtn()->OnClick.Add([] { PlayBasketBall(); });
  _menu->PlayFindingTokenBtn()->OnClick.Add([] { PlayFindingToken(); });
  _menu->PlayArViewBtn()->OnClick.Add([] { PlayArView(); });
  _menu->StartMotion();
  LateUpdate();
  DropIn();
}

void PibboMenuCarrier::DropIn() {
  const auto queue = _menu->StartMotionQueue();
  if (queue->GetAniQueueLen() == 0) {
    queue->AddAnimationQueue(_menu->Model(), {0, kDropHeight, 0}, {}, kDropSeconds, 0, Ease::OutBounce);
  }
  queue->PlayAnimation(true, false);
}

// Another screen's camera, the map's, must not carry the mascot into its world.
void PibboMenuCarrier::LateUpdate() {
  if (Camera::Main() != _camera) return;
  const Rect spot = _spot->ScreenRect();
  _menu->UpdateOwnPos({spot.Center().x, spot.Center().y, 0});
  FitToSpot(spot);
}

// The camera sees more of the world in a taller window than the page's canvas grows, so the mascot takes the spot's
// height whatever the window.
void PibboMenuCarrier::FitToSpot(Rect spot) {
  const auto model = _menu->Model();
  const float depth = _camera->WorldToScreen(model->Position()).z;
  const Vector3 top = _camera->ScreenToWorld({spot.x, spot.y + spot.height, depth});
  const Vector3 bottom = _camera->ScreenToWorld({spot.x, spot.y, depth});
  model->SetLocalScale(Distance(top, bottom) / kFigureHeight);
}

}  // namespace Trovi
