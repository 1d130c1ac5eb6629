/*
 * Drives the map view and its tile cache against a server that answers only when told, so a test
 * decides what is still loading at each moment. Requests pile up in the server as the map or the
 * cache asks for tiles; Answer completes them and waits until the pictures are decoded. The map
 * tests open a small scene and move it by input or by calls, while the cache tests use a TileCache
 * alone, with no map.
 */
#include <algorithm>

#include "engine/base/per_run.h"
#include "engine/scene/background.h"
#include "platform/map/map_view.h"
#include "platform/map/tile_cache.h"
#include "support/driver.h"
#include "support/near.h"
#include "support/scripted_phone.h"

namespace platform {
namespace {

using namespace engine;

// Holds every request until it is told to answer.
struct TileServer : Http {
  HttpCall Send(HttpRequest request, Done done) override {
    asked.push_back(request.url);
    waiting.push_back(done);
    return {};
  }
  void Answer(const HttpResponse& response) {
    // The list is emptied before the calls, because a finished download can make the cache send
    // the next request. That one lands in the new list and waits for the next Answer.
    for (const Done& done : std::exchange(waiting, {})) done(response);
  }
  bool WasAsked(std::string_view ending) const {
    return std::ranges::any_of(asked, [&](const std::string& url) { return url.ends_with(ending); });
  }

  std::vector<std::string> asked;
  std::vector<Done> waiting;
};

class MapTest : public testing::Test {
 protected:
  MapTest() { Provide<Http>(server); }

  // The wide item blocks the pointer, for the gesture test. The step lets the map lay its first
  // tiles and send its first requests, so callers start with some waiting.
  Ref<MapView> OpenMap() {
    scene = driver.Show(R"(import kit3d
      Group {
        Canvas { WorldView {} MapAttribution {} Item { width: 720; height: 200; property bool blocksPointer: true } }
        Camera3D { nearClip: 10; farClip: 5000 }
        SlippyMap { objectName: "Map" }
      })");
    driver.Step();
    return scene->Child<MapView>("Map");
  }
  void Answer(const HttpResponse& response) {
    server->Answer(response);
    // Decoding goes on after the response arrives; without this wait a test could look before the
    // picture is in place.
    driver.WaitForIdle();
  }

  Driver driver;
  ScriptedPhone phone;
  const std::shared_ptr<TileServer> server = std::make_shared<TileServer>();
  const HttpResponse picture{.status = 200, .body = Texture::Create(4, 4)->EncodePng()};
  Ref<SceneObject> scene;
};

TEST_F(MapTest, ConvertsBetweenPlaceWorldAndScreen) {
  const Ref<MapView> map = OpenMap();
  // A pixel of zoom 16 is 2.386 m at the equator, times cos(37.5665).
  EXPECT_NEAR(map->UnitsPerKm(), 528.7, 0.2);
  const GeoPoint east = Geo::Destination(kSeoulCityHall, 0.1, 90);
  // One unit is one pixel of zoom 16, so 0.1 km is 52.87 units, with east along x and north along
  // z.
  EXPECT_THAT(map->PlaceToWorld(east), IsNear(Vector3(52.87, 0, 0)));
  EXPECT_GT(map->PlaceToWorld(Geo::Destination(kSeoulCityHall, 0.1, 0)).z, 52);
  EXPECT_THAT(*map->PlaceToScreen(kSeoulCityHall), IsNear(Vector2(225, 450)));
  EXPECT_LT(Geo::Distance(*map->ScreenToPlace(*map->PlaceToScreen(east)), east), 1e-4);
  EXPECT_TRUE(driver.SeesText("샌드박스 지도"));

  while (!server->waiting.empty()) Answer(picture);
  EXPECT_TRUE(server->WasAsked("/tiles/16/55883/25378.png?style="));
}

TEST_F(MapTest, GesturesPanZoomAndOrbitButNotThroughTheScreensControls) {
  const Ref<MapView> map = OpenMap();
  int panned = 0, updated = 0;
  map->OnPositionChanged.Add(map, [&] { ++panned; });
  map->OnMapUpdated.Add(map, [&] { ++updated; });
  map->SetCenter({127, 37.5});
  // Four pixels are too few to count as a pan, and the next drag starts on the blocking item. Only
  // SetCenter has moved the map so far, which raises OnMapUpdated but not OnPositionChanged.
  driver.Drag(Vector2(200, 400), {204, 400});
  driver.Drag(Vector2(200, 880), {200, 400});
  EXPECT_EQ(panned, 0);
  EXPECT_EQ(updated, 1);

  const GeoPoint grabbed = *map->ScreenToPlace({100, 300});
  for (const Vector2 point : {Vector2(100, 300), Vector2(200, 400), Vector2(300, 600)}) {
    Input::PostPointer(Input::Button::Primary, point, true);
    driver.Step();
  }
  // The place first grabbed must stay under the pointer, to within a metre.
  EXPECT_LT(Geo::Distance(*map->ScreenToPlace({300, 600}), grabbed), 1e-3);
  EXPECT_GT(panned, 0);
  Input::PostPointer(Input::Button::Primary, {300, 600}, false);

  Input::PostWheel({200, 400}, {0, 100});
  driver.Step(2);
  EXPECT_EQ(map->Zoom(), 20);
  driver.Drag(Vector2(100, 400), {400, 400}, 10, Input::Button::Secondary);
  EXPECT_NEAR(map->CameraYaw, 90, 1);
}

// Making a tile's object is dear: each frame makes a few, the nearest to the middle first, until every square in
// view has one.
TEST_F(MapTest, LaysTheNearestTilesFirstAFewAFrame) {
  const Ref<MapView> map = OpenMap();
  const auto tiles = [&] {
    std::vector<float> distances;
    for (const Ref<SceneObject>& tile : map->Object()->Children()) {
      const float side = tile->LocalScale().x;
      // A tile's position is its corner with the least x and greatest z, so half a side along x
      // and back along z gives its middle.
      if (tile->ActiveSelf()) distances.push_back((tile->LocalPosition() + Vector3(side, 0, -side) / 2).Length());
    }
    return distances;
  };
  std::vector<std::vector<float>> frames{tiles()};
  for (int frame = 0; frame < 12; ++frame) {
    driver.Step();
    frames.push_back(tiles());
  }
  const size_t all = frames.back().size();
  ASSERT_GT(all, 8U);
  for (size_t frame = 1; frame < frames.size(); ++frame) {
    // The 4 is added to the earlier count rather than subtracted from the later one, since these
    // sizes are unsigned and would wrap below zero.
    ASSERT_LE(frames[frame].size(), frames[frame - 1].size() + 4) << "frame " << frame;
  }
  // Those made in the first frame are no farther than any made after.
  const std::vector<float>& first = frames.front();
  ASSERT_FALSE(first.empty());
  ASSERT_LT(first.size(), all);
  const float farthestFirst = *std::ranges::max_element(first);
  std::vector<float> last = frames.back();
  std::ranges::sort(last);
  // If the first frame made n tiles, they must be the n nearest of the final view, so the farthest
  // of them is compared with the n-th smallest distance. The small margin absorbs rounding between
  // equally distant tiles.
  EXPECT_LE(farthestFirst, last[first.size() - 1] + 1e-3F);
}

// The tiles can go while the map stays; a new style lays every tile again, with the style's shader.
TEST_F(MapTest, TilesHideReloadInAnotherStyleAndTakeTheirShader) {
  const Ref<MapView> map = OpenMap();
  while (!server->waiting.empty()) Answer(picture);
  const auto shownTiles = [&] {
    return std::ranges::count_if(map->Object()->Children(), [](const Ref<SceneObject>& child) {
      return child->ActiveSelf() && !child->Get("source").AsString().empty();
    });
  };
  ASSERT_GT(shownTiles(), 0);

  map->SetTilesEnabled(false);
  driver.Step();
  EXPECT_EQ(shownTiles(), 0);
  EXPECT_TRUE(map->Object()->ActiveInHierarchy());
  const size_t askedWhileHidden = server->asked.size();
  // Three kilometres are about 1586 units, far enough to need other tiles, yet a hidden map must
  // request none.
  map->SetCenter(Geo::Destination(kSeoulCityHall, 3, 90));
  driver.Step(2);
  EXPECT_EQ(server->asked.size(), askedWhileHidden);

  map->SetTilesEnabled(true);
  map->SetProviderField("Map ID", "flatstyle");
  map->SetTileShader("shader/TilesetShader");
  map->ReloadTiles();
  driver.Step();
  ASSERT_FALSE(server->waiting.empty());
  EXPECT_TRUE(server->asked.back().ends_with("?style=flatstyle"));
  while (!server->waiting.empty()) Answer(picture);
  EXPECT_GT(shownTiles(), 0);
  for (const Ref<SceneObject>& tile : map->Object()->Children()) {
    if (!tile->ActiveSelf()) continue;
    EXPECT_EQ(tile->Get("shader").AsString(), "shader/TilesetShader");
  }
}

TEST_F(MapTest, ACoarserTileStandsInForABadOneUntilItIsTriedAgain) {
  TileCache cache("{z}/{x}/{y}");
  const TileId fine{10, 7, 5};
  cache.Want({fine.Coarser(2)});
  Answer(picture);
  for (const HttpResponse& bad : {HttpResponse{.error = "404"}, HttpResponse{.status = 200, .body = {1, 2, 3}}}) {
    cache.Want({fine});
    ASSERT_EQ(server->waiting.size(), 1u);
    Answer(bad);
    cache.Want({fine});
    EXPECT_TRUE(server->waiting.empty());
    // Two levels coarser, tile 7, 5 lies in tile 1, 1 with remainders 3 and 1, so its part starts
    // at 3/4 and 1/4 and is a quarter wide and high.
    EXPECT_EQ(cache.Best(fine).part, (Rect{0.75, 0.25, 0.25, 0.25}));
    // Until this time has passed a failed tile is not requested again, whether the download failed
    // or the body was no picture. The next Want relies on the skip.
    driver.Skip(TileCache::kRetrySeconds + 1);
  }
  cache.Want({fine});
  Answer(picture);
  EXPECT_EQ(cache.Best(fine).part, (Rect{0, 0, 1, 1}));
}

TEST_F(MapTest, TheCacheForgetsWhatWasUsedLongestAgo) {
  TileCache cache("{z}/{x}/{y}");
  for (int x = 1; x < 300; ++x) {
    // Tile 0 is wanted in every round and so stays recent, while tile 1 is wanted only in the
    // first and is among the earliest to go.
    cache.Want({{10, 0, 0}, {10, x, 0}});
    Answer(picture);
  }
  EXPECT_EQ(cache.Size(), TileCache::kCapacity);
  EXPECT_TRUE(cache.Best({10, 0, 0}).texture);
  EXPECT_FALSE(cache.Best({10, 1, 0}).texture);
}

TEST_F(MapTest, ClosesWithDownloadsAndDecodingUnderWay) {
  OpenMap();
  ASSERT_EQ(std::ssize(server->waiting), TileCache::kMaxLoading);
  // Called directly, without waiting for idle, so that one picture may still be decoding and the
  // others downloading when the scene is destroyed.
  server->waiting.back()(picture);
  scene->Destroy();
  driver.Step();
  const size_t asked = server->asked.size();
  Answer(picture);
  // A late answer frees a loading place, which must not start another request once the map is
  // gone.
  EXPECT_EQ(server->asked.size(), asked);
}

}  // namespace
}  // namespace platform
