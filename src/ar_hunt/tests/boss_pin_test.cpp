/*
 * Runs the boss pin against a live map popup and a sandbox server. The fixture fills the pin's
 * shared parameters from the running event and hands it a page that forwards to the real map until
 * a test flips its flag. The tests then check the circle's size on screen, the start popup a press
 * leads to, and a ranking reply that arrives too late.
 */
#include <memory>

#include "api/boss.h"
#include "ar_hunt/boss_event/ui_boss_pin.h"
#include "ar_hunt/boss_event/ui_boss_start_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/util.h"
#include "engine/ui/rect_transform.h"
#include "main/events/event_status_check_manager.h"
#include "map/popup/normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "net/command/web_net_manager.h"
#include "platform/geo.h"
#include "platform/map/map_view.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The map popup as the pin's page, which can be told to have left its map state.
class LeavingPage final : public UIBossPin::Page {
 public:
  explicit LeavingPage(Ref<UIMapPopUp> map) : _page(map) {}
  Ref<platform::MapView> Map() const override { return _page.Map(); }
  // Only the owner's position goes empty once left is set; Map() still answers, so the pin keeps a
  // map to draw on.
  std::optional<Vector2> MapStateOwnerPos() const override { return left ? std::nullopt : _page.MapStateOwnerPos(); }
  bool left = false;

 private:
  UIBossPin::MapPopUpPage _page;
};

// A boss screen pin over the live map popup, at the running event's second spot.
class BossPinTest : public AppTest {
 protected:
  void SetUp() override {
    // Patched before the app starts, so whatever it loads on the way home already has the event
    // running.
    server.PatchState(R"({"content": {"rules": {"boss_monster_event_status": 1}}})");
    StartAtHome();
    UIMapPopUp::Open();
    app->WaitUntil([] {
      const auto map = FindOpenPopup<UIMapPopUp>();
      return map && map->CurrentState() == UIMapPopUp::MAP_STATE::NORMAL_STATE;
    });
    app->WaitForIdle();
    // The map inside the wait's lambda is a local of its own, so the member has to be looked up
    // here.
    map = FindOpenPopup<UIMapPopUp>();
    page = std::make_unique<LeavingPage>(map);
    const auto* events = EventStatusCheckManager::Instance()->BossEventListData();
    // A fatal failure here ends SetUp and the test body is skipped, so no test goes on with a null
    // pin.
    ASSERT_TRUE(events);
    auto& param = UIBossPin::Param();
    param.EventData = events->event_data.at(0);
    // Read out of the EventData set just above, so the order of these two lines matters.
    param.BossData = param.EventData.boss_data.at(1);
    param.Lat = 37.5716;
    param.Lng = 126.9769;
    param.MapTransform = map->Object()->GetComponent<RectTransform>();
    // A bare pointer: the fixture keeps ownership, and page has to live as long as the pin may ask
    // it anything.
    param.CollectPage = page.get();
    // Where the player can see it without walking.
    map->MapView()->SetCenter({126.9776, 37.5690});
    app->Step();
    pin = SceneObject::Instantiate(UIBossPin::PIN_PATH, map->Object())->Require<UIBossPin>();
    pin->Init(param);
    app->Step();
  }

  Ref<UIMapPopUp> map;
  std::unique_ptr<LeavingPage> page;
  Ref<UIBossPin> pin;
};

TEST_F(BossPinTest, ItsRangeSpansTheEventsRadiusAtTheMapsScale) {
  EXPECT_FLOAT_EQ(pin->Radius(), 0.5f);
  const GeoPoint spot{126.9769, 37.5716};
  const auto rect = pin->Object()->Require<RectTransform>();
  const auto centre = map->MapView()->PlaceToScreen(spot);
  const auto east = map->MapView()->PlaceToScreen(platform::Geo::Destination(spot, 0.5, 90));
  ASSERT_TRUE(centre && east);
  // Both points go through the same rect, so its origin cancels out; the radius is doubled to
  // compare with the circle's full width.
  const float expected = 2 * (rect->ScreenToLocal(*east).x - rect->ScreenToLocal(*centre).x);
  const auto circle = Util::GetChildObject<RectTransform>(pin->Object(), UIBossPin::CIRCLE_IMG);
  EXPECT_NEAR(circle->Size().x, expected, expected * 0.02f);
  EXPECT_NEAR(circle->Size().y, expected, expected * 0.02f);
  // Zoomed out one step, it shrinks to about half.
  const float before = circle->Size().x;
  // One zoom level halves the map's scale, so a circle 200 wide should come out between 90 and
  // 110.
  map->MapView()->SetZoom(map->MapView()->Zoom() - 1);
  app->Step(2);
  EXPECT_NEAR(circle->Size().x / before, 0.5f, 0.05f);
}

TEST_F(BossPinTest, APressOpensTheStartWithTheRankingFromWhereThePlayerStands) {
  app->Tap(Util::GetChildObject(pin->Object(), "Pin_Btn"));
  app->WaitFor("UIBossStartPopUp");
  EXPECT_EQ(server.LastRequest("AI812").Value("boss_evt_no"), "1");
  app->WaitForText("서울 종로구 세종대로 172");
  const Vector2 owner = map->GetNormalState().GetOwnerPos();
  // The owner's position is x for longitude and y for latitude.
  EXPECT_DOUBLE_EQ(UIBossStartPopUp::Param().UserLng, owner.x);
  EXPECT_DOUBLE_EQ(UIBossStartPopUp::Param().UserLat, owner.y);
  EXPECT_EQ(UIBossStartPopUp::Param().RankDataArray.size(), 5u);
}

TEST_F(BossPinTest, ARankingThatComesAfterTheMapStateIsLeftOpensNothing) {
  // The delay holds the answer back long enough for left to be set between the press and the
  // reply.
  server.Delay("AI812", 500);
  app->Tap(Util::GetChildObject(pin->Object(), "Pin_Btn"));
  page->left = true;
  // Both halves are needed: before the request goes out nothing is in flight either, and the count
  // alone doesn't show that the reply is back.
  app->WaitUntil([&] { return server.Count("AI812") == 1 && !GetApi<API::GetBossEventRankList>().IsInFlight(); });
  // Gives a popup opened by the late reply time to show up, so the check below can't pass merely
  // by being early.
  app->Wait(0.5);
  EXPECT_FALSE(FindOpenPopup<UIBossStartPopUp>());
}

}  // namespace
}  // namespace Trovi
