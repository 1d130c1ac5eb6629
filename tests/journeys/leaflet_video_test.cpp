#include <chrono>
#include <thread>

#include <gmock/gmock.h>

#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/media/video_player.h"
#include "engine/scene/scenes.h"
#include "feed/leaflet/ffmpeg_helper.h"
#include "feed/leaflet/full_video_bottom_banner.h"
#include "feed/leaflet/full_video_panel.h"
#include "support/app/app_test.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

class LeafletVideo : public AppTest {
 protected:
  LeafletVideo() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  // Clips that the ffmpeg program makes, listed in place of the server's page.
  void ListClips() {
    std::string rows;
    for (int clip = 1; clip <= 3; ++clip) {
      const std::string path = folder / ("leaflet" + std::to_string(clip) + ".mp4");
      const auto made = RunProgram({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                                    "testsrc2=size=180x320:rate=30:duration=3", "-f", "lavfi", "-i",
                                    "sine=frequency=" + std::to_string(300 + 100 * clip) + ":duration=3", "-c:v",
                                    "libx264", "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", path});
      ASSERT_TRUE(made);
      rows += Format(R"({0}{"idx": "{1}", "video": "{2}", "like_count": "{3}", "view_count": "1200", )"
                     R"("title": "전단 영상 {1}", "thumb_url": ""})",
                     clip == 1 ? "" : ",", 900 + clip, path, 10 * clip);
    }
    server.Reply("AI402", R"({"result": "ok", "page_info": {"next_page": "false", "end_cursor": "r1&at=3"}, "data": [)" +
                              rows + "]}");
  }

  // The players decode in real time, so the frames are stepped while the clock on the wall runs.
  bool PlayUntil(const std::function<bool()>& done, double seconds = 15) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
      if (std::chrono::steady_clock::now() > end) return false;
      app->Step();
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

  platform::TempFolder folder;
};

// Opened as the gallery opens it: the first video plays, a flick plays the next, and the banner's leaflet earns points.
TEST_F(LeafletVideo, AMemberWatchesFlicksAndEarnsALeaflet) {
  StartAtHome();
  ListClips();
  const uint64_t before = PlayerInfo::GetInstnace()->_i_haveLeafletPoint();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::FullListLeaflet_ugui);
  app->WaitUntil([] { return Scenes::CurrentName() == "FullListLeaflet_ugui"; });
  const auto panel = SceneObject::FindAnywhere<FullVideoPanel>();
  app->WaitUntil([&] { return panel->Rows().size() == 3; });
  EXPECT_EQ(app->TextOf("LeafletPoint_Text"), Format("{0:#,0}", before));
  ASSERT_TRUE(PlayUntil([&] { return IsPlaying(panel, 0); }));
  app->Wait(1);  // the loading veil lifts
  app->Shot("leaflet_video_playing");

  app->Drag("Video_List", {0, 700}, 4);
  ASSERT_TRUE(PlayUntil([&] { return panel->PlayingRow() == 1 && IsPlaying(panel, 1); }));
  EXPECT_FALSE(IsPlaying(panel, 0));

  // The flick brought a leaflet up, locked for the cool time.
  const auto banner = SceneObject::FindAnywhere<FullVideoBottomBanner>();
  app->WaitUntil([&] { return banner->Object()->ActiveSelf(); });
  EXPECT_FALSE(banner->CanEarn());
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

  app->Tap("Back_Btn");
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
}

}  // namespace
}  // namespace Trovi
