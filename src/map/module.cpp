/*
 * Registers the map's components, pins and collect page, and adds gallery entries that open its
 * screens one at a time. RegisterMapModule is the way in; what it calls here stays private to the
 * file. Some entries go through OnTheMap, which opens the map popup and acts on it after a delay.
 * Others fill a popup's shared parameter record and show that popup without the map.
 */
#include "map/module.h"

#include <memory>

#include "api/map.h"
#include "ar_hunt/game/hand_off.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "map/collect/registration.h"
#include "map/data/map_request_data_controller.h"
#include "map/events/ui_box_collision_msg.h"
#include "map/events/ui_event_drawer.h"
#include "map/events/ui_map_event_cell.h"
#include "map/events/ui_map_event_detail_popup.h"
#include "map/hunt_popups/ui_monster_hunting_popup.h"
#include "map/hunt_popups/ui_respawn_popup.h"
#include "map/pins/pin_module.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_manager.h"
#include "records/tables/daily_tables.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;

// A hunt marks its summoned monster in the answer that every map screen of the run shares.
struct MapMonsterCache final : SummonedMonsterCache {
  // Asks the controller at each call and keeps no pointer of its own, so the hunt and the map
  // screens work on the same answer.
  API::RenewalMonsterPositionResponse* Monsters() override {
    return MapRequestDataController::RenewalMonsterPositionResponse();
  }
};

// Opens the map, allowing it the phone's location if the phone asks, and does `then` once its pins have had time to
// arrive.
void OnTheMap(void (*then)(UIMapPopUp& map)) {
  UIMapPopUp::Open();
  // Without a permission prompt nothing is found, and the press is skipped.
  if (const auto allow = SceneObject::FindAnywhere("Allow_Btn")) allow->Require<Button>()->Click();
  const auto map = FindOpenPopup<UIMapPopUp>();
  // A null `then` just leaves the map open, as the map/map entry wants.
  if (map && then) map->After(3, {map, [map, then] { then(*map); }});
}

void ShowRespawn(UIMapPopUp& map) {
  // Param() hands back the same record on the next line, so the parent set here reaches the popup.
  UIRespawnPopUp::Param().Parent = &map;
  ShowPopup<UIRespawnPopUp>(UIRespawnPopUp::Param());
}

// Every respawn of the day used: no price, and the button cannot be pressed.
void ShowRespawnUsedUp(UIMapPopUp& map) {
  // The count becomes the number of rows in the table: with 5 rows it is 5, which leaves no row
  // for another respawn. This changes the player's own info, and nothing here puts the old count
  // back.
  PlayerInfo::GetInstnace()->MyInfo().daily_direct_respawn_cnt =
      static_cast<uint8_t>(Rows<DailyRespawnLPDataTable>().size());
  ShowRespawn(map);
}

// The server's first running event, as the drawer would show it.
void ShowFirstEvent() {
  // The handler is set before the request goes out, so the reply finds it in place. It captures
  // nothing, so it needs no owner to keep it valid.
  auto& api = GetApi<API::GetAllStoreEventDatas>();
  api.CompleteMsg = Callback<void(const API::GetAllStoreEventDatasResponse&)>::Unowned(
      [](const API::GetAllStoreEventDatasResponse& reply) {
        // front() on an empty list is undefined, so no popup opens when the server runs no event.
        if (reply.list.empty()) return;
        // Assigning a whole new record also resets the fields not named here, so nothing stays
        // from an earlier showing.
        UIMapEventDetailPopUp::Param() = {.ListData = reply.list.front()};
        ShowPopup<UIMapEventDetailPopUp>(UIMapEventDetailPopUp::Param());
      });
  api.Request();
}

void ShowHunt(uint64_t serialNo) {
  auto& param = UIMonsterHuntingPopUp::Param();
  param.SerialNo = serialNo;
  // The record is shared, so a callback left by an earlier caller would otherwise still be in it.
  param.CallBack = nullptr;
  ShowPopup<UIMonsterHuntingPopUp>(param);
}

void AddGalleryEntries() {
  // Opens the map directly, since OnTheMap would press the allow button and so close the prompt
  // that this entry is there to show.
  AddToGallery({"map/permission", [] { UIMapPopUp::Open(); }, Stage::Home});
  AddToGallery({"map/map", [] { OnTheMap(nullptr); }, Stage::Home, 8});
  AddToGallery(
      {"map/drawer", [] { OnTheMap([](UIMapPopUp& map) { map.GetNormalState().EventDropClick(); }); }, Stage::Home, 8});
  // Does the same as map/drawer, but carries its own reply with an empty list, so the drawer can
  // be seen without events whatever the server holds.
  AddToGallery({"map/drawer_empty",
                [] { OnTheMap([](UIMapPopUp& map) { map.GetNormalState().EventDropClick(); }); },
                Stage::Home,
                8,
                {{.command = "AI009", .reply = R"({"result": "ok", "result_text": "", "list": []})"}}});
  AddToGallery({"map/respawn", [] { OnTheMap(&ShowRespawn); }, Stage::Home, 4});
  AddToGallery({"map/respawn_used_up", [] { OnTheMap(&ShowRespawnUsedUp); }, Stage::Home, 4});
  AddToGallery({"map/lp_bonus", [] { OnTheMap([](UIMapPopUp&) { ShowPopup<UILPBonusPopUp>(); }); }, Stage::Home, 4});
  AddToGallery({"map/event_detail", &ShowFirstEvent, Stage::SignedIn, 3});
  AddToGallery({"map/hunt", [] { ShowHunt(1); }, Stage::SignedIn});
  AddToGallery({"map/hunt_boss", [] { ShowHunt(100000); }, Stage::SignedIn});
}

}  // namespace

void RegisterMapModule() {
  RegisterComponents<UIMapPopUp, MapRequestDataController, UIMonsterHuntingPopUp, UIRespawnPopUp, UILPBonusPopUp,
                     UIMapEventDetailPopUp, UIMapEventCell, UIEventDrawer, UIBoxCollisionMsg>();
  // Provided under the interface type, so that the hunt can reach the monsters without knowing the
  // map's controller.
  Provide<SummonedMonsterCache>(std::make_shared<MapMonsterCache>());
  RegisterMapPins();
  RegisterCollectPage();
  AddGalleryEntries();
}

}  // namespace Trovi
