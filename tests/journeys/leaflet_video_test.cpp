#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "engine/base/format.h"
#include "engine/media/video_player.h"
#include "engine/scene/scenes.h"
#include "feed/leaflet/full_video_bottom_banner.h"
#include "feed/leaflet/full_video_panel.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

// The players decode in real time, so the frames are stepped while the clock on the wall runs.
bool PlayUntil(Driver& app, const std::function<bool()>& done, double seconds = 15) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    app.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool IsPlaying(const Ref<FullVideoPanel>& panel, int row) {
  for (const auto& cell : SceneObject::FindAllAnywhere<FullVideoListItem>()) {
    if (cell->Object()->ActiveInHierarchy() && cell->Row().i_leafletID == panel->Rows().at(row).i_leafletID)
      return cell->IsPlaying();
  }
  return false;
}

// As the gallery opens it, with the first page in.
Ref<FullVideoPanel> OpenLeafletVideos(Driver& app) {
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::FullListLeaflet_ugui);
  app.WaitUntil([] { return Scenes::CurrentName() == "FullListLeaflet_ugui"; });
  const auto panel = SceneObject::FindAnywhere<FullVideoPanel>();
  app.WaitUntil([&] { return !panel->Rows().empty(); });
  return panel;
}

using LeafletVideo = AppTest;

// Opened as the gallery opens it: the sandbox's first clip plays, a flick plays the next, and the banner's leaflet
// earns points.
TEST_F(LeafletVideo, AMemberWatchesFlicksAndEarnsALeaflet) {
  StartAtHome();
  const uint64_t before = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  const auto panel = OpenLeafletVideos(*app);
  EXPECT_THAT(panel->Rows().front().s_videoURL, testing::StartsWith(server.Url()));
  EXPECT_EQ(app->TextOf("LeafletPoint_Text"), Format("{0:#,0}", before));
  ASSERT_TRUE(PlayUntil(*app, [&] { return IsPlaying(panel, 0); }));
  // The clips have a sound of their own, so it is heard once the probe has found it, and no background track plays.
  EXPECT_TRUE(PlayUntil(*app, [&] {
    const auto cell = SceneObject::FindAnywhere<FullVideoListItem>();
    return cell && cell->Player() && !cell->Player()->IsMuted();
  }));
  EXPECT_FALSE(SoundCenter::GetInstance()->IsPlayBGSnd());
  app->Wait(1);  // the loading veil lifts
  app->Shot("leaflet_video_playing");

  app->Drag("Video_List", {0, 700}, 4);
  ASSERT_TRUE(PlayUntil(*app, [&] { return panel->PlayingRow() == 1 && IsPlaying(panel, 1); }));
  EXPECT_FALSE(IsPlaying(panel, 0));

  // The flick brought a leaflet up, locked for the cool time.
  const auto banner = SceneObject::FindAnywhere<FullVideoBottomBanner>();
  app->WaitUntil([&] { return banner->Object()->ActiveSelf(); });
  EXPECT_EQ(banner->CoverFill(), 1);
  app->Wait(7);
  app->Shot("leaflet_banner_ready");
  ASSERT_TRUE(banner->CanEarn());
  const std::string leaflet = banner->LoadLeafletID().value();
  app->Tap("포인트 받기");
  app->WaitForText("TP를 받았어요!");
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), leaflet);
  app->Wait(0.4);
  app->Shot("leaflet_earned");
  app->Tap("OK");
  const uint64_t after = server.Member()["points"].AsUInt64();
  EXPECT_GT(after, before);
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), after);
  EXPECT_EQ(app->TextOf("LeafletPoint_Text"), Format("{0:#,0}", after));

  app->Back();  // the back key leaves as the back button does
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
}

// The tour's pictures of the screen: a video playing, and the banner of a leaflet ready to earn.
TEST(Tour, LeafletVideos) {
  AppRig rig;
  Driver& app = *rig.app;
  rig.StartAtHome();
  const auto panel = OpenLeafletVideos(app);
  ASSERT_TRUE(PlayUntil(app, [&] { return IsPlaying(panel, 0); }));
  app.Wait(1);
  app.Shot("leaflet-videos");
  app.Drag("Video_List", {0, 700}, 4);
  ASSERT_TRUE(PlayUntil(app, [&] { return IsPlaying(panel, 1); }));
  app.Wait(1.5);
  app.Shot("leaflet-banner-locked");
  app.Wait(6);
  app.Shot("leaflet-banner-ready");
}

}  // namespace
}  // namespace Trovi
