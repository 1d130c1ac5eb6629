#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/media/video_player.h"
#include "engine/scene/gallery.h"
#include "engine/ui/rect_transform.h"
#include "shop/viewer/ui_view_leaflet_popup.h"
#include "shop/viewer/view_leaflet_bottom_adver.h"
#include "shop/viewer/view_leaflet_panel.h"
#include "support/app/app_test.h"

namespace Trovi {
namespace {

constexpr char kAlreadyEarned[] = "이미 포인트를 받은 전단입니다.";

// No screen of the app opens the leaflet viewers yet; the gallery opens them with the sandbox's leaflets and videos.
void OpenFromGallery(Driver& app, std::string_view name) {
  for (const GalleryEntry& entry : GalleryEntries()) {
    if (entry.name == name) entry.open();
  }
  app.WaitForIdle();
}

class LeafletViewerJourney : public AppTest {
 protected:
  void SetUp() override {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    StartAtHome();
  }

  Ref<UIViewLeafletPopUp> WatchUntilFree() {
    OpenFromGallery(*app, "shop/leaflet_viewer_locked");
    const auto popup = UIPopupManager::Instance()->GetOpenPopup<UIViewLeafletPopUp>();
    EXPECT_TRUE(app->WaitInRealTime([&] { return popup->Player()->Control().IsPlaying(); }));
    // The lock drains from the first frame on.
    EXPECT_TRUE(app->WaitInRealTime([&] { return popup->BottomAdver()->LockFill() < 1; }));
    app->Wait(GlobalConfig::GetInstance()->_f_leafletCoolTime() + 0.6);
    return popup;
  }

  uint64_t Balance() const { return PlayerInfo::GetInstnace()->_i_haveLeafletPoint(); }
  uint64_t ServerBalance() const { return server.Member()["points"].AsUInt64(); }
};

// The sandbox's leaflet plays its video from the sandbox, and earns its points once: the second try is refused.
TEST_F(LeafletViewerJourney, AMemberWatchesALeafletVideoAndEarnsItOnce) {
  const uint64_t before = Balance();
  const auto popup = WatchUntilFree();
  EXPECT_THAT(popup->VideoPath(), testing::StartsWith(server.Url()));
  app->Shot("leaflet-viewer-ready");
  app->Tap("포인트 받기");
  app->WaitForIdle();
  EXPECT_FALSE(app->Sees("UIViewLeafletPopUp"));
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "51");
  EXPECT_EQ(ServerBalance(), before + 30);
  EXPECT_EQ(Balance(), ServerBalance());

  WatchUntilFree();
  app->Tap("포인트 받기");
  Confirm(kAlreadyEarned);
  EXPECT_EQ(Balance(), before + 30);
  app->Back();
  app->WaitUntilGone("UIViewLeafletPopUp");
}

// An event leaflet is refused from too far, with the distance to come within, and earned once near enough.
TEST_F(LeafletViewerJourney, AnEventLeafletIsRefusedFromAfarAndEarnedUpClose) {
  const auto record = Json::Object({{"idx", 53}, {"eventLeaflet", true}, {"thumb_url", server.Url() + "/x.png"}});
  const auto tapLeaflet = [&](float distance) {
    const auto panel = SceneObject::Instantiate("ui/prefab/leaflet/ViewLeafletPanel")->Require<ViewLeafletUGUI>();
    panel->DataProvider(record, distance, nullptr);
    panel->LaunchPanel(true, false);
    app->Wait(0.8);
    app->TapAt(app->Find("LeafletFrame")->Require<RectTransform>()->ScreenRect().Center());
  };
  const uint64_t before = Balance();
  tapLeaflet(250);
  Confirm("AR 리플렛과 거리가 멉니다. \n100m 반경안에서 획득 가능합니다.");
  EXPECT_EQ(server.Count("AI301"), 0);

  app->Wait(1);
  tapLeaflet(12);
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "53");
  EXPECT_EQ(ServerBalance(), before + 50);
  EXPECT_EQ(Balance(), ServerBalance());
}

}  // namespace
}  // namespace Trovi
