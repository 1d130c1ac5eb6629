#include "ar_games/token_finding/black_hole_trovi.h"

#include "ar_games/effects/fx_player_trovi.h"
#include "ar_games/token_finding/finding_token_manager.h"
#include "ar_games/token_finding/finding_token_states.h"
#include "engine/world/camera.h"

namespace Trovi {

void BlackHoleTrovi::Awake() {
  _fxPlayer = Object()->GetComponentInChildren<FxPlayerTrovi>();
  _itemPlayTime = Object()->Get("itemPlayTime").AsFloat(3);
}

// A portal is a flat disc: it keeps its face to the player, through the camera that shows the AR view in either
// token-finding scene.
void BlackHoleTrovi::LateUpdate() {
  if (const Ref<Camera> camera = Camera::Main()) Object()->LookAt(camera->Object()->Position());
}

void BlackHoleTrovi::OnPointerClick() {
  const Ref<FindingTokenManager> game = FindingTokenManager::Instance();
  // The second token-find screen's portals have no such manager: a tap on one would reach none.
  if (!game) return;
  const bool succeeded = game->PickupCoupon();
  StartRoutine(game->Playing().OpenPortal(succeeded, this));
  _fxPlayer->Play("pre2", "", Object()->Position(), Object()->Forward());
}

void BlackHoleTrovi::PlayPreEffect() { _fxPlayer->Play("pre"); }

void BlackHoleTrovi::PlayOpen(bool success) {
  _fxPlayer->Play("open");
  _fxPlayer->Play(success ? "ItemGetSuccess" : "ItemGetFailed");
  StartRoutine(DelayCloseEffectPlay(1));
  StartRoutine(DelayObjDeactivation());
}

void BlackHoleTrovi::PlayOpen() { _fxPlayer->Play("open", "", Object()->Position(), Object()->Forward()); }

Routine BlackHoleTrovi::DelayCloseEffectPlay(float time) {
  co_await Seconds(time);
  _fxPlayer->Play("close", "", Object()->Position(), Object()->Forward());
}

Routine BlackHoleTrovi::DelayObjDeactivation() {
  co_await Seconds(_itemPlayTime);
  Object()->SetActive(false);
}

}  // namespace Trovi
