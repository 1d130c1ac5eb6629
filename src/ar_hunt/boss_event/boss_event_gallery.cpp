/*
 * Fills the boss event popups and screen pins from server replies and registers each as a gallery
 * entry. Entries that need an event go through WithEvent; those that also need its ranking go
 * through WithRanking, which chains a second request onto the first, and the popup opens in the
 * last reply. The list popup instead opens at once and reads what EventStatusCheckManager holds,
 * which RunningBossEvent may alter first. The pin entries open a page with a map, wait, and then
 * place one pin for each spot.
 */
#include "ar_hunt/boss_event/boss_event_gallery.h"

#include <functional>
#include <memory>

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_event_info_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_list_popup.h"
#include "ar_hunt/boss_event/ui_boss_event_rank_popup.h"
#include "ar_hunt/boss_event/ui_boss_pin.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "main/events/event_status_check_manager.h"
#include "map/collect/collect_page.h"
#include "map/collect/registration.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "platform/map/map_view.h"

namespace Trovi {
namespace {

using Stage = GalleryEntry::Stage;
using BossEvent = API::GetBossEventListResponse::EventData;
using Ranking = API::GetBossEventRankListResponse;

// The server's boss event of that place in its list.
void WithEvent(size_t index, std::function<void(const BossEvent&)> then) {
  auto& api = GetApi<API::GetBossEventList>();
  api.CompleteMsg = Callback<void(const API::GetBossEventListResponse&)>::Unowned(
      [index, then](const API::GetBossEventListResponse& reply) {
        // An index past the end, such as 1 when the reply holds a single event, ends the chain
        // here: `then` is not called and no screen opens.
        if (index < reply.event_data.size()) then(reply.event_data[index]);
      });
  api.Request();
}

// That event and its ranking.
void WithRanking(size_t index, std::function<void(const BossEvent&, const Ranking&)> then) {
  WithEvent(index, [then](const BossEvent& event) {
    auto& api = GetApi<API::GetBossEventRankList>();
    api.RequestData().boss_evt_no = event.boss_evt_no;
    // The event is captured as a copy, because the reference points into the list's reply and the
    // ranking comes from a later one.
    api.CompleteMsg =
        Callback<void(const Ranking&)>::Unowned([event, then](const Ranking& reply) { then(event, reply); });
    api.Request();
  });
}

// The sandbox reports no boss event unless told to; the list is shown as a running one would have it.
struct RunningBossEvent : Tracked {
  void Arrived() {
    const auto events = EventStatusCheckManager::Instance();
    // Unsubscribes before looking at the status, so one registration answers one update, even when
    // that update brings no status.
    events->UpdateEventMsg.Remove(this, &RunningBossEvent::Arrived);
    if (auto* status = events->StatusData(); status && status->boss_monster_event_status != 1) {
      // Written into the manager's own data, where the list popup reads it: its Fill takes a value
      // other than 1 as no running event and clears the rows.
      status->boss_monster_event_status = 1;
      events->RequestBossEventList();
    }
  }
};

void ShowList(bool running) {
  if (running) {
    PretendABossEventRuns();
  } else {
    EventStatusCheckManager::Instance()->RequestStatus();
  }
  // Neither reply has to be in yet: the popup fills itself on Show, and again on each status and
  // list message.
  ShowPopup<UIBossEventListPopUp>();
}

void ShowInfo(size_t index) {
  WithEvent(index, [](const BossEvent& event) { ShowPopup<UIBossEventInfoPopUp>({.EventData = event}); });
}

void ShowRank(size_t index) {
  WithRanking(index, [](const BossEvent& event, const Ranking& ranking) {
    ShowPopup<UIBossEventRankPopUp>(
        {.EventData = event, .RankDataArray = ranking.ranking_data, .MyRankData = ranking.my_ranking_data});
  });
}

// At the second spot of the running event, from a little way off.
void ShowStart(size_t which) {
  WithRanking(which, [](const BossEvent& event, const Ranking& ranking) {
    // Takes the last spot, which is the second when there are two (2 - 1 = index 1); at() needs
    // the event to have at least one.
    const auto& spot = event.boss_data.at(event.boss_data.size() - 1);
    // The player stands 0.001 degrees south of the spot, about 111 m, on the same longitude: a
    // spot at latitude 37.5690 gives 37.5680.
    ShowPopup<UIBossStartPopUp>({.EventData = event,
                                 .BossData = spot,
                                 .RankDataArray = ranking.ranking_data,
                                 .MyRankData = ranking.my_ranking_data,
                                 .UserLat = ParseDouble(spot.boss_monster_lat).value_or(0) - 0.001,
                                 .UserLng = ParseDouble(spot.boss_monster_lng).value_or(0)});
  });
}

// The running event's spots as screen pins over a live map, which shows no boss of its own while the sandbox reports
// none.
struct ScreenPins : Tracked {
  // Owns the page that the pins hold only by Ref and ask for its map at each UpdatePos, so it has
  // to outlast the call that placed them. Placing pins again replaces it.
  std::unique_ptr<UIBossPin::Page> page;
};

void PlaceScreenPins(std::unique_ptr<UIBossPin::Page> page, Ref<SceneObject> parent) {
  // The longitude comes first, as in GeoPoint.
  page->Map()->SetCenterAndZoom({126.9776, 37.5690}, 15);
  auto& pins = PerRun<ScreenPins>();
  pins.page = std::move(page);
  WithEvent(0, [parent](const BossEvent& event) {
    auto& pins = PerRun<ScreenPins>();
    // The list arrives later, when the parent object may already have gone.
    if (!parent || !pins.page) return;
    for (const auto& spot : event.boss_data) {
      // One shared parameter object is refilled for each spot; this works because the pin's Init
      // copies the event and the spot into its own fields.
      auto& param = UIBossPin::Param();
      param.EventData = event;
      param.BossData = spot;
      param.Lat = ParseDouble(spot.boss_monster_lat).value_or(0);
      param.Lng = ParseDouble(spot.boss_monster_lng).value_or(0);
      param.MapTransform = parent->GetComponent<RectTransform>();
      param.CollectPage = pins.page.get();
      SceneObject::Instantiate(UIBossPin::PIN_PATH, parent)->Require<UIBossPin>()->Init(param);
    }
  });
}

void ShowScreenPins() {
  UIMapPopUp::Open();
  if (const auto allow = SceneObject::FindAnywhere("Allow_Btn")) allow->Require<Button>()->Click();
  const auto map = FindOpenPopup<UIMapPopUp>();
  if (map) {
    // The map popup is both the callback's owner and the pins' parent. The wait comes first
    // because PlaceScreenPins uses the page's map as soon as it is called.
    map->After(3, {map, [map] { PlaceScreenPins(std::make_unique<UIBossPin::MapPopUpPage>(map), map->Object()); }});
  }
}

// The same pins on the bar's collect page, under its buttons.
void ShowScreenPinsOnTheCollectPage() {
  const auto page = OpenCollectPage();
  page->After(3, {page, [page] {
                    const auto layer = page->Child("ScreenPins");
                    PlaceScreenPins(std::make_unique<UIBossPin::CollectPageView>(page), layer);
                  }});
}

}  // namespace

void PretendABossEventRuns() {
  const auto events = EventStatusCheckManager::Instance();
  // The handler is added before the request goes out, so the reply cannot come ahead of it.
  events->UpdateEventMsg.Add(&PerRun<RunningBossEvent>(), &RunningBossEvent::Arrived);
  events->RequestStatus();
}

void AddBossEventGallery() {
  AddToGallery({"hunt/boss_event_list", [] { ShowList(true); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_event_list_empty", [] { ShowList(false); }, Stage::SignedIn, 2});
  // Paired entries differ only in the index: 0 shows the first event of the server's list, 1 the
  // second. What they show therefore follows the server's order, and a list of one event leaves
  // the entries with 1 without a popup.
  AddToGallery({"hunt/boss_event_info", [] { ShowInfo(0); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_event_info_announced", [] { ShowInfo(1); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_event_rank", [] { ShowRank(0); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_event_rank_empty", [] { ShowRank(1); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_start", [] { ShowStart(0); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_start_empty", [] { ShowStart(1); }, Stage::SignedIn, 2});
  AddToGallery({"hunt/boss_screen_pins", Action::Unowned(&ShowScreenPins), Stage::Home, 5});
  AddToGallery({"hunt/boss_screen_pins_collect", Action::Unowned(&ShowScreenPinsOnTheCollectPage), Stage::SignedIn, 5});
}

}  // namespace Trovi
