#pragma once

#include <optional>

#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "ar_games/recognition/recognition_frames.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/world/camera.h"
#include "map/pins/token_pins.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "platform/geo.h"
#include "support/app/map_taps.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

// The bakery's store event, played as a player would: from home to the map, up to the bakery's pin, its product list,
// and the hunt for the strawberry cake, whose package is held up to the drawn street turned and a third covered.
namespace Trovi::StoreHuntSteps {

using Manager = ObjectRecognitionSceneManager;
using State = Manager::RECOGNITION_STATE;

inline void HoldTheCake() {
  RecognitionFrames::Held() = RecognitionFrames::HeldPicture{
      "strawberry_cake", {.centre = {320, 240}, .scale = 0.6f, .degrees = 30, .covered = 1 / 3.f}};
}

inline Ref<MapPinBase> Bakery(const Ref<UIMapPopUp>& map) {
  for (const Ref<MapPinBase>& pin : map->GetNormalState().Pins(MapPinBase::PIN_TYPE::STORE_TOKEN_TYPE)) {
    const auto* spot = dynamic_cast<const MapSpotPin*>(pin.Get());
    if (spot && spot->TokenData().st_no == 13) return pin;
  }
  return nullptr;
}

// From the home page to the bakery's product list, standing at its door.
inline void OpenTheBakery(Driver& app, ScriptedPhone& phone) {
  app.ScrollTo("Reward", "포인트 획득(지도)");
  app.Tap("포인트 획득(지도)");
  app.WaitFor("UIMapPopUp");
  const Ref<UIMapPopUp> map = FindOpenPopup<UIMapPopUp>();
  app.WaitForIdle();
  app.WaitUntil([&] { return map->GetNormalState().Queue().empty(); });
  const Ref<MapPinBase> far = Bakery(map);
  if (!far) throw std::runtime_error("the bakery's pin is not on the map");
  phone.location->MoveTo(Geo::Destination(GeoPoint(far->Pos()), 0.03, 180));
  app.Wait(1);
  app.Tap("GPS_Btn");
  app.WaitForIdle();
  app.Wait(0.5);
  const Ref<MapPinBase> bakery = Bakery(map);
  const std::optional<Vector2> point = bakery ? UncoveredPointOf(*bakery) : std::nullopt;
  if (!point) throw std::runtime_error("the bakery's pin is covered");
  app.TapAt(*point);
  app.WaitFor("UIStoreTokenPopUp");
  app.WaitForText("딸기 생크림 케이크");
  app.Wait(0.5);
  app.Shot("store-products");
}

// Starts the cake's hunt and plays it to the win panel.
inline void MineTheCake(Driver& app) {
  app.Tap("Start_Btn");
  app.WaitUntil([] { return Manager::Instance() && Manager::Instance()->CurStateType() == State::START_BUTTON_STATE; });
  app.Wait(1);
  app.Shot("store-hunt-intro");
  const Ref<Manager> game = Manager::Instance();
  app.WaitUntil([&] { return game->CurStateType() == State::TRACKING_SUCCESS_STATE; }, 15);
  app.Wait(1);
  app.Shot("store-hunt-found");
  const Vector3 box = Camera::Main()->WorldToScreen(game->Targets().at("strawberry_cake").ARRayObject->Position());
  app.TapAt({box.x, box.y});
  app.WaitFor("ResultWinBackGround_Img", 15);
  app.Wait(1);
  app.Shot("store-hunt-win");
  app.WaitFor("Exit_Img", 10);
}

}  // namespace Trovi::StoreHuntSteps
