/*
 * Checks the map's markers as plain records, and its pins as live objects on a signed-in collect
 * page. Marker and chip tests need no app; the rest share a fixture that waits for the page's
 * normal state, since the player's last position comes from there. A pin test fills the pin
 * class's parameter record, instantiates the template under the page's pin layer and calls Init,
 * which takes its values from that record. After that it reads the pin's child objects, its
 * animator or the messages sent on a tap. Pictures come from the test server, which can also be
 * told to fail.
 */
#include <gtest/gtest.h>

#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/qt/screen_reader.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/world/animator.h"
#include "map/collect/collect_normal_state.h"
#include "map/collect/collect_page.h"
#include "map/collect/collect_popups.h"
#include "map/collect/registration.h"
#include "map/pins/map_markers.h"
#include "map/screen_pins/older_map_tools.h"
#include "map/screen_pins/older_screen_pins.h"
#include "platform/geo.h"
#include "platform/location.h"
#include "platform/map/map_view.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

using CHIP = UIMonsterPin::CHIP_TYPE;

// What the older map's markers say they stand for, and where: the server's texts as longitude and latitude, and a text
// that is no number as 0. A summoned monster and the player stand for no leaflet.
TEST(MapMarkers, EachKindTakesItsLeafletAndPlaceFromItsRecord) {
  using BANNERY_TYPE = MapMarkerBase::BANNERY_TYPE;
  // The record's texts are read into numbers, with longitude as x and latitude as y: "126.9" and
  // "37.5" give (126.9, 37.5).
  const FixMonsterMapMarker fixed({.idx = 7, .eventId = 12, .keepCnt = 3, .lat = "37.5", .lng = "126.9"}, "t.png");
  // Only the latitude is unreadable here, so y becomes 0 while x still comes out as 127.25.
  const TokenMapMarker token({.idx = 9, .lat = "북쪽", .lng = "127.25", .imgurl = "token.png"});
  const VideoMapMarker video({.idx = 11, .video = "sealed", .lat = "37.25", .lng = "127.5"});
  const RandomMonsterMapMarker summoned({.monster_idx = 5, .lat = "37", .lng = "127"}, {127.0f, 37.0f});
  const OwnerMapMarker owner({126.5f, 37.75f});
  struct Case {
    // A reference, so that a derived marker is not sliced down to its base. The five markers above
    // must outlive the table.
    const MapMarkerBase& marker;
    BANNERY_TYPE type;
    int64_t leaflet;
    Vector2 place;
  };
  const Case cases[] = {
      {fixed, BANNERY_TYPE::FIX_MONSTER_TYPE, 7, {126.9f, 37.5f}},
      {token, BANNERY_TYPE::TOKEN_TYPE, 9, {127.25f, 0.0f}},
      {video, BANNERY_TYPE::VIDEO_TYPE, 11, {127.5f, 37.25f}},
      {summoned, BANNERY_TYPE::RANDOM_MONSTER_TYPE, 0, {127.0f, 37.0f}},
      {owner, BANNERY_TYPE::OWN_TYPE, 0, {126.5f, 37.75f}},
  };
  for (const Case& each : cases) {
    // All the cases fail on the same lines, so the trace adds the type's number to tell them
    // apart.
    SCOPED_TRACE(static_cast<int>(each.type));
    EXPECT_EQ(each.marker.Type(), each.type);
    EXPECT_EQ(each.marker.LeafletID(), each.leaflet);
    EXPECT_FLOAT_EQ(each.marker.Position().x, each.place.x);
    EXPECT_FLOAT_EQ(each.marker.Position().y, each.place.y);
  }
  EXPECT_EQ(fixed.EventID, 12u);
  EXPECT_EQ(fixed.KeepCnt(), 3u);
  EXPECT_EQ(fixed.ThumURL, "t.png");
  EXPECT_EQ(token.ThumURL, "token.png");
  // A bare base marker stands for no kind and reports the enum's end value.
  EXPECT_EQ(MapMarkerBase().Type(), BANNERY_TYPE::MAX_YTPE);
}

// The largest chip that the reward reaches, and the smallest below every one.
TEST(ScreenPins, AMonstersChipIsTheLargestItsRewardReaches) {
  // The pairs sit on both sides of a threshold: 10000 reaches its own chip, while 9999 drops to
  // CHIP_5000. 9 and 0 reach no threshold and still get CHIP_10.
  const std::pair<uint64_t, CHIP> cases[] = {
      {25000, CHIP::CHIP_10000}, {10000, CHIP::CHIP_10000}, {9999, CHIP::CHIP_5000}, {5000, CHIP::CHIP_5000},
      {1000, CHIP::CHIP_1000},   {999, CHIP::CHIP_100},     {100, CHIP::CHIP_100},   {10, CHIP::CHIP_10},
      {9, CHIP::CHIP_10},        {0, CHIP::CHIP_10},
  };
  for (const auto& [points, chip] : cases) EXPECT_EQ(UIMonsterPin::ChipFor(points), chip) << points;
}

// A token pin on the collect page's map, just north of the player.
class TokenPin : public AppTest {
 protected:
  // The normal state has to be current before a test runs, because each of them but the controller
  // and logger tests asks it for the player's position.
  void SetUp() override {
    SignIn();
    page = OpenCollectPage();
    app->WaitUntil([&] { return page->CurSubStateType() == CollectPage::COLLECT_SUB_STATE::NORMAL_STATE; });
    app->WaitForIdle();
  }

  // Makes a pin by the steps a caller must keep in order: fill the parameter record, instantiate
  // the template under the layer, call Init. `distance` is in metres, and an empty `picture` asks
  // for none.
  Ref<UITokenPin> Place(const std::string& picture, int32_t distance) {
    auto& param = UITokenPin::Param();
    // An empty name stays an empty address; joined to the server's it would become a request for
    // the bare server.
    param.URL = picture.empty() ? "" : server.Url() + picture;
    param.TokenData = {.st_no = 12, .evt_idx = 102, .distance = distance};
    param.CollectPage = page;
    const Vector2 player = page->GetNormalState()->LastOwnerPos();
    param.Lng = player.x;
    // A thousandth of a degree of latitude is about 111 metres, so the pin stands clear of the
    // player's own spot.
    param.Lat = player.y + 0.001;
    const auto layer = page->Child("ScreenPins");
    param.MapTransform = layer->GetComponent<RectTransform>();
    const auto pin = SceneObject::Instantiate(UITokenPin::PIN_PATH, layer)->Require<UITokenPin>();
    pin->Init(param);
    // One frame passes before the pin is handed back, so callers look at it after an update.
    app->Step();
    return pin;
  }
  Ref<RectTransform> Circle(const Ref<UITokenPin>& pin) const {
    return Util::GetChildObject<RectTransform>(pin->Object(), UITokenPin::CIRCLE_IMG);
  }

  Ref<CollectPage> page;
};

// The circle is the collection radius across, at the map's scale, and is sized again when the pin is placed again.
TEST_F(TokenPin, ItsCircleSpansTheTokensRadiusAtTheMapsScale) {
  const auto pin = Place("", 130);
  // The token's distance is in metres and the radius in kilometres: 130 becomes 0.13.
  EXPECT_FLOAT_EQ(pin->Radius(), 0.13f);
  const auto map = page->MapView();
  const GeoPoint spot(pin->Pos());
  const auto centre = map->PlaceToScreen(spot);
  // The point 0.13 km due east of the pin, at bearing 90, lies on the circle's edge.
  const auto east = map->PlaceToScreen(platform::Geo::Destination(spot, 0.13, 90));
  // Either place may have no screen point, and both are dereferenced below.
  ASSERT_TRUE(centre && east);
  const auto own = pin->Object()->Require<RectTransform>();
  // The circle's size is in local units, not screen pixels, so both points are first taken into
  // the pin's own space. Centre to edge is the radius there, and twice that is the width.
  const float expected = 2 * (own->ScreenToLocal(*east).x - own->ScreenToLocal(*centre).x);
  const auto circle = Circle(pin);
  EXPECT_TRUE(circle->Object()->ActiveSelf());
  EXPECT_NEAR(circle->Size().x, expected, expected * 0.02f);
  EXPECT_NEAR(circle->Size().y, expected, expected * 0.02f);

  const float before = circle->Size().x;
  // One zoom level doubles the map's scale, so the same 0.13 km must come out twice as wide.
  map->SetZoom(map->Zoom() + 1);
  app->Step(2);
  // The new size is read only after this call, which places the pin again at the new zoom.
  pin->UpdatePos();
  EXPECT_NEAR(circle->Size().x / before, 2.0f, 0.1f);
}

// A negative distance means that there is no range. The circle then keeps the template's 512 by
// 512 rather than taking a size worked out from a negative radius.
TEST_F(TokenPin, ASpotWithoutARangeHidesItsCircleAndLeavesItUnsized) {
  for (const int32_t distance : {-1, -5}) {
    const auto circle = Circle(Place("", distance));
    EXPECT_FALSE(circle->Object()->ActiveSelf()) << distance;
    EXPECT_EQ(circle->Size(), Vector2(512, 512)) << distance;
  }
}

// The token's picture at its own size, its foot on the spot and the touch area over it; a picture that never comes
// leaves the template's, at its own size.
TEST_F(TokenPin, ItShowsTheTokensPictureAndFallsBackToItsOwn) {
  // Where the screen reader finds the named child, or a default Rect when it does not find it.
  const auto area = [](const Ref<UITokenPin>& pin, std::string_view name) {
    const auto seen = ScreenReader::Locate(Util::GetChildObject(pin->Object(), name));
    return seen ? seen->area : Rect();
  };
  const auto shown = Place("/pictures/store/mart.png", 130);
  const auto image = Util::GetChildObject<RawImage>(shown->Object(), UITokenPin::TOKEN_IMG);
  // Held by reference, so that the wait below sees an entry added later. The key is the picture's
  // whole address, server included.
  const auto& pool = SnapShotDownloadManager::Instance()->PullList();
  app->WaitUntil([&] { return pool.contains(server.Url() + "/pictures/store/mart.png"); });
  // The picture is in the pool now; the pin gets a frame to put it on its image.
  app->Step();
  const TexturePtr picture = pool.at(server.Url() + "/pictures/store/mart.png").Texture;
  ASSERT_EQ(image->GetTexture(), picture);
  const auto placed = image->Object()->Require<RectTransform>();
  EXPECT_EQ(placed->Size(), Vector2(picture->Width(), picture->Height()));
  // Raising the picture by half its height puts its foot on the spot: one 160 high would sit at
  // 80.
  EXPECT_EQ(placed->AnchoredPosition(), Vector2(0, picture->Height() * 0.5f));
  EXPECT_EQ(area(shown, "Pin_Btn"), area(shown, UITokenPin::TOKEN_IMG));

  server.Fault("/pictures/store/none.png", "status");
  const auto missing = Place("/pictures/store/none.png", 130);
  const auto fallback = Util::GetChildObject<RawImage>(missing->Object(), UITokenPin::TOKEN_IMG);
  // The template's picture is there from the start, so the checks below mean something only once
  // the load has failed. The log line marks that moment.
  app->WaitUntil([&] { return app->Logged("A picture could not be loaded: HTTP 500"); }, 5);
  app->Step();
  ASSERT_TRUE(fallback->GetTexture());
  EXPECT_EQ(fallback->Object()->Require<RectTransform>()->Size(), Vector2(128, 160));
  EXPECT_EQ(area(missing, "Pin_Btn"), area(missing, UITokenPin::TOKEN_IMG));
}

TEST_F(TokenPin, ATapAnnouncesTheSpotAndItsToken) {
  const auto pin = Place("", 130);
  // Stays empty if no message comes, so a tap that is not announced fails the comparison at the
  // end.
  std::optional<uint64_t> tapped;
  struct Listener : Tracked {
  } listener;
  // The message belongs to the class, not to one pin, so the handler itself checks that the place
  // is this pin's.
  UITokenPin::TokenClickMsg().Add(&listener, [&](Vector2 pos, const UITokenPin::TokenData& token) {
    EXPECT_EQ(pos, pin->Pos());
    tapped = token.evt_idx;
  });
  app->Tap(Util::GetChildObject(pin->Object(), "Pin_Btn"));
  EXPECT_EQ(tapped, 102u);
}

// Each of the other pins announces a tap with its place, and the monsters with their index.
TEST_F(TokenPin, TheOtherPinsAnnounceATapWithTheirPlace) {
  struct Listener : Tracked {
  } listener;
  std::vector<std::pair<Vector2, int64_t>> heard;
  UIMonsterPin::monsterClickMsg().Add(&listener, [&](Vector2 pos, int64_t idx) { heard.emplace_back(pos, idx); });
  UIRandomMonsterPin::monsterClickMsg().Add(&listener, [&](Vector2 pos, int64_t idx) { heard.emplace_back(pos, idx); });
  // This message carries no index; -1 fills the gap so that one list can hold all three kinds.
  UIRandomTokenPin::TokenClickMsg().Add(&listener, [&](Vector2 pos) { heard.emplace_back(pos, -1); });

  const Vector2 player = page->GetNormalState()->LastOwnerPos();
  const auto layer = page->Child("ScreenPins");
  // Takes the parameter by its base, so fields of the derived kind, such as Idx, must be set
  // before the call: Init runs inside it.
  const auto place = [&](UIMapPinBase::UIMapPinBaseParam& param, const std::string& path, float north) {
    param.Lng = player.x;
    param.Lat = player.y + north;
    param.MapTransform = layer->GetComponent<RectTransform>();
    const auto pin = SceneObject::Instantiate(path, layer)->Require<UIMapPinBase>();
    pin->Init(param);
    return pin;
  };
  auto& monster = UIMonsterPin::Param();
  monster.Idx = 8;
  monster.SerialNo = 1;
  auto& summoned = UIRandomMonsterPin::Param();
  summoned.Idx = 3;
  // The three spots differ, so an announcement from the wrong pin would show in its place as well
  // as its index.
  const std::pair<Ref<UIMapPinBase>, int64_t> cases[] = {
      {place(monster, UIMonsterPin::PIN_PATH, 0.0008f), 8},
      {place(summoned, UIRandomMonsterPin::PIN_PATH, -0.0008f), 3},
      {place(UIRandomTokenPin::Param(), UIRandomTokenPin::PIN_PATH, 0.0016f), -1},
  };
  app->Step();
  for (const auto& [pin, idx] : cases) {
    SCOPED_TRACE(idx);
    // Emptied for each pin, so that a size of 1 means this tap was announced exactly once.
    heard.clear();
    app->Tap(Util::GetChildObject(pin->Object(), "Pin_Btn"));
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard.front().first, pin->Pos());
    EXPECT_EQ(heard.front().second, idx);
  }
}

// The summoned monster's pin idles, is now and then told to turn, and idles again once its animator has come round.
TEST_F(TokenPin, ARandomMonsterPinTurnsOnItsAnimatorAndComesBackToIdle) {
  using ANIM_STATE = UIRandomMonsterPin::ANIM_STATE;
  auto& param = UIRandomMonsterPin::Param();
  param.Idx = 4;
  const Vector2 player = page->GetNormalState()->LastOwnerPos();
  param.Lng = player.x;
  param.Lat = player.y;
  const auto layer = page->Child("ScreenPins");
  param.MapTransform = layer->GetComponent<RectTransform>();
  const auto pin = SceneObject::Instantiate(UIRandomMonsterPin::PIN_PATH, layer)->Require<UIRandomMonsterPin>();
  const auto anim = pin->Object()->GetComponentInChildren<Animator>();
  ASSERT_TRUE(anim);
  // Until Init runs the pin is in no real state.
  EXPECT_EQ(pin->CurState(), ANIM_STATE::MAX_STATE);
  pin->Init(param);
  EXPECT_EQ(pin->Idx(), 4);
  EXPECT_EQ(pin->CurState(), ANIM_STATE::IDLE_STATE);
  EXPECT_EQ(anim->CurrentState(), "RandomPin_Idle");
  // The turn comes after a wait of the pin's own, hence the long limit; the steps after it follow
  // soon and get 5.
  app->WaitUntil([&] { return pin->CurState() == ANIM_STATE::ROTATE_STATE; }, 120);
  app->WaitUntil([&] { return anim->CurrentState() == "RandomPin_Rotate"; }, 5);
  // The pin passes through a checking state between turning and idling, and does not jump straight
  // back.
  app->WaitUntil([&] { return pin->CurState() == ANIM_STATE::IDLE_CHECK_STATE; }, 5);
  app->WaitUntil([&] { return pin->CurState() == ANIM_STATE::IDLE_STATE; }, 5);
  EXPECT_EQ(anim->CurrentState(), "RandomPin_Idle");
}

// The player's pin plays the controller that its parameter names, from the templates' folder, and keeps the template's
// own one when there is none of that name.
TEST_F(TokenPin, ACharacterPinPlaysTheControllerItIsGiven) {
  const auto layer = page->Child("ScreenPins");
  // The first name exists and starts in "Idle". The second does not, so the template's controller
  // stays and shows "Character_Idle".
  const std::pair<const char*, const char*> cases[] = {
      {"mappin/UICharacterPin/UICharacterPinAnim", "Idle"},
      {"mappin/UICharacterPin/NoSuchController", "Character_Idle"},
  };
  for (const auto& [name, state] : cases) {
    auto& param = UICharacterPin::Param();
    param.Name = name;
    param.MapTransform = layer->GetComponent<RectTransform>();
    const auto pin = SceneObject::Instantiate(UICharacterPin::PIN_PATH, layer)->Require<UICharacterPin>();
    pin->Init(param);
    EXPECT_EQ(pin->Type(), UIMapPinBase::PIN_TYPE::CHAR_TYPE);
    const auto anim = pin->Object()->GetComponentInChildren<Animator>();
    EXPECT_EQ(anim->CurrentState(), state) << name;
    // Compared as text, since == on two char pointers would compare addresses. Only the given
    // controller is followed through its hop and back.
    if (std::string_view(state) == "Idle") {
      app->WaitUntil([&] { return anim->CurrentState() == "Hop"; }, 10);
      app->WaitUntil([&] { return anim->CurrentState() == "Idle"; }, 5);
    }
    // Removed so that the next case starts without this pin on the layer.
    pin->Object()->Destroy();
  }
}

// It writes the phone's last fix, latitude first; once told to quit it writes no more.
TEST_F(TokenPin, TheLocationLoggerWritesWhereThePhoneIs) {
  // Read before the logger is added: the expected line is built from this fix and has to match
  // what the logger writes.
  const platform::LocationFix fix = Use<Location>().LastFix();
  ASSERT_TRUE(Use<Location>().HasPosition());
  const std::string line = Format("Location: {0} {1} {2} {3} {4}", fix.place.lat, fix.place.lng, fix.altitude,
                                  fix.horizontalAccuracy, fix.timestamp);
  // Adding the component is enough to start the logging.
  const auto logger = page->Object()->AddComponent<LocationServiceAntiCheat>();
  app->WaitUntil([&] { return app->Logged(line); }, 2);
  EXPECT_TRUE(logger->IsLogging());
  logger->IsQuit = true;
  // Two intervals give the logger time to come round again and notice the flag.
  app->Wait(LocationServiceAntiCheat::LOG_INTERVAL * 2);
  EXPECT_FALSE(logger->IsLogging());
}

}  // namespace
}  // namespace Trovi
