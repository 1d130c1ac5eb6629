#include <cmath>

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "engine/base/format.h"
#include "engine/media/video_player.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "feed/player/media_player_pool.h"
#include "net/request_cipher.h"
#include "shop/tests/kind_map_marker.h"
#include "shop/viewer/ui_view_leaflet_popup.h"
#include "shop/viewer/view_leaflet_bottom_adver.h"
#include "shop/viewer/view_leaflet_panel.h"
#include "support/app/app_test.h"
#include "support/test_clips.h"

namespace Trovi {
namespace {

using BANNERY_TYPE = MapMarkerBase::BANNERY_TYPE;

constexpr char kEmptyEvent[] = "이벤트가 비었습니다.";
constexpr char kAlreadyEarned[] = "이미 포인트를 받은 전단입니다.";
constexpr char kTooFar[] = "AR 리플렛과 거리가 멉니다. \n100m 반경안에서 획득 가능합니다.";
constexpr char kNoVideo[] = "해당 영상 주소를 확인해주세요 !";
constexpr char kPanel[] = "ui/prefab/leaflet/ViewLeafletPanel";

// A portrait clip that ffmpeg makes, and a file that is no video.
struct LeafletClips : platform::TestClips {
  LeafletClips() {
    Make("leaflet.mp4", "-f lavfi -i testsrc=size=360x640:rate=30 -t 20 -pix_fmt yuv420p");
    Write("broken.mp4", "this is no video");
  }
};

const platform::TestClips& Clips() {
  static const LeafletClips clips;
  return clips;
}

std::shared_ptr<VideoMapMarker> VideoMarker(int64_t leaflet, const std::string& clip) {
  API::GetVideoAllListResponse::Data data;
  data.idx = leaflet;
  data.title = "모닝브루 아메리카노 1+1";
  data.video = RequestCipher::EncryptedString(Clips() / clip);
  return std::make_shared<VideoMapMarker>(std::move(data));
}

Vector2 Middle(const Ref<SceneObject>& object) { return object->Require<RectTransform>()->ScreenRect().Center(); }

class LeafletViewer : public AppTest {
 protected:
  void SetUp() override {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    StartAtHome();
  }

  Ref<UIViewLeafletPopUp> Open(std::shared_ptr<const MapMarkerBase> marker) {
    const auto popup = UIViewLeafletPopUp::Open(std::move(marker));
    app->Step();
    return popup;
  }

  bool IsOpen() { return app->Sees("UIViewLeafletPopUp"); }

  uint64_t Balance() const { return PlayerInfo::GetInstnace()->_i_haveLeafletPoint(); }
  uint64_t ServerBalance() const { return server.Member()["points"].AsUInt64(); }
};

TEST(LeafletViewerLogo, TheFullPictureIsAskedForInPlaceOfTheThumbnail) {
  EXPECT_EQ(FullPictureAddress("https://cdn.example/thumb-logo/thumb-a.png"), "https://cdn.example/logo/a.png");
  EXPECT_EQ(FullPictureAddress("https://cdn.example/logo.png"), "https://cdn.example/logo.png");
  EXPECT_EQ(FullPictureAddress("thumb-thumb-"), "");
}

// The bar alone, as the leaflet popup holds it; the popup's other kinds leave the bar to the test.
TEST_F(LeafletViewer, TheLockDrainsOverTheCoolTimeAndOnlyTheLastStartFreesTheButton) {
  const auto bar = Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::MAX_YTPE, 51))->BottomAdver();
  bar->ArmLock();
  bar->StartOpenMedia(2);
  app->Wait(1);
  EXPECT_TRUE(bar->IsLocked());
  EXPECT_GT(bar->LockFill(), 0.1f);
  EXPECT_LT(bar->LockFill(), 0.9f);

  bar->StartOpenMedia(2);  // drains from full again
  app->Step();
  EXPECT_GT(bar->LockFill(), 0.99f);
  app->Wait(1.5);
  EXPECT_TRUE(bar->IsLocked());  // the first drain would have ended by now
  app->Wait(0.7);
  EXPECT_FALSE(bar->IsLocked());

  bar->ArmLock();
  bar->StartOpenMedia(0);
  app->Step(2);
  EXPECT_FALSE(bar->IsLocked());
}

TEST_F(LeafletViewer, AnEmptyOrUnreadableLeafletIdWarnsAndSendsNothing) {
  const auto bar = Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::MAX_YTPE, 51))->BottomAdver();
  for (const char* id : {"", "51x"}) {
    bar->EarnLeaflet(id);
    Confirm(kEmptyEvent);
  }
  EXPECT_EQ(server.Count("AI301"), 0);
}

// The advertiser's picture shows once it has come, and stays until the next has come: through a download that fails
// or one that is stopped on its way. A refused download is logged as the server's error, an unreachable host as the
// network's.
TEST_F(LeafletViewer, TheLogoShowsWhenItsPictureComesAndStaysThroughOneThatFails) {
  const auto bar = Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::MAX_YTPE, 51))->BottomAdver();
  const Ref<SceneObject> logo = bar->Object()->Find("texture_logo");
  const auto shown = [&] { return logo->Require<RawImage>()->GetTexture(); };
  EXPECT_FALSE(shown());
  bar->ShowLeaflet("모닝브루", server.Url() + "/pictures/avatar/thumb-cat.png");
  app->WaitUntil([&] { return shown() != nullptr; });
  EXPECT_TRUE(logo->ActiveSelf());
  EXPECT_EQ(server.Count("/pictures/avatar/cat.png"), 1);
  const TexturePtr cat = shown();
  ASSERT_TRUE(cat);

  bar->ShowLeaflet("모닝브루", server.Url() + "/pictures/nothing/here.png");
  EXPECT_EQ(shown(), cat);  // while the next is on its way
  app->WaitUntil([&] {
    return app->Logged("isNetworkingError :False isHttpError:True  s_url:" + server.Url() +
                       "/pictures/nothing/here.png");
  });
  EXPECT_TRUE(logo->ActiveSelf());
  EXPECT_EQ(shown(), cat);
  bar->LoadLogoImg("http://127.0.0.1:1/thumb-logo.png");
  app->WaitUntil(
      [&] { return app->Logged("isNetworkingError :True isHttpError:False  s_url:http://127.0.0.1:1/logo.png"); });
  EXPECT_EQ(shown(), cat);

  bar->LoadLogoImg(server.Url() + "/pictures/avatar/dog.png");
  bar->StopLoadLogoImg();
  app->WaitForIdle();
  EXPECT_EQ(shown(), cat);
  bar->LoadLogoImg(server.Url() + "/pictures/avatar/dog.png");
  app->WaitUntil([&] { return shown() != cat; });
  EXPECT_TRUE(logo->ActiveSelf());
  bar->LoadLogoImg("");
  EXPECT_FALSE(logo->ActiveSelf());
}

// The earn reply carries the member's new balance, which the shown balance then follows.
TEST_F(LeafletViewer, EarningKeepsTheBalanceTheServerReplies) {
  const auto bar = Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::MAX_YTPE, 51))->BottomAdver();
  const uint64_t before = Balance();
  bar->EarnLeaflet("51");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "51");
  EXPECT_EQ(ServerBalance(), before + 30);
  EXPECT_EQ(Balance(), ServerBalance());
  EXPECT_FALSE(IsOpen());
}

// The lock drains from the first frame; once free, the bar earns the marker's leaflet, once.
TEST_F(LeafletViewer, AVideoLeafletPlaysUnlocksAfterItsCoolTimeAndEarnsOnce) {
  auto popup = Open(VideoMarker(52, "leaflet.mp4"));
  const auto bar = popup->BottomAdver();
  EXPECT_TRUE(bar->IsLocked());
  ASSERT_TRUE(app->WaitInRealTime([&] { return popup->Player()->Control().IsPlaying(); }));
  EXPECT_EQ(popup->VideoPath(), Clips() / "leaflet.mp4");
  EXPECT_FLOAT_EQ(popup->Child("sprite_bg")->Get("opacity").AsFloat(), 0.5f);  // the dim ends half way
  ASSERT_TRUE(app->WaitInRealTime([&] { return app->Sees("MediaDisp"); }));    // at its first frame
  const Vector2 display = popup->Child("MediaDisp")->Require<RectTransform>()->Size();
  EXPECT_EQ(display.y, std::floor(display.x * 640 / 360));  // the clip's width kept, its height from its aspect
  ASSERT_TRUE(app->WaitInRealTime([&] { return bar->LockFill() < 1; }));  // from the first frame on
  EXPECT_TRUE(bar->IsLocked());
  EXPECT_FALSE(app->CanTap("포인트 받기"));
  EXPECT_TRUE(app->SeesText("모닝브루 아메리카노 1+1"));  // the video leaflet's title, on its bar
  app->Wait(GlobalConfig::GetInstance()->_f_leafletCoolTime() + 0.2);
  EXPECT_FALSE(bar->IsLocked());

  const uint64_t before = Balance();
  app->Tap("포인트 받기");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "52");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(Balance(), before + 30);
  EXPECT_EQ(Balance(), ServerBalance());

  popup = Open(VideoMarker(52, "leaflet.mp4"));
  ASSERT_TRUE(app->WaitInRealTime([&] { return popup->BottomAdver()->LockFill() < 1; }));
  app->Wait(GlobalConfig::GetInstance()->_f_leafletCoolTime() + 0.2);
  app->Tap("포인트 받기");
  Confirm(kAlreadyEarned);
  EXPECT_TRUE(IsOpen());
  EXPECT_EQ(Balance(), before + 30);
}

// Closed while its dim still fades in, the popup leaves nothing behind that opens a video; opened again, it starts
// locked.
TEST_F(LeafletViewer, ClosedWhileFadingInItOpensAgainLocked) {
  Open(VideoMarker(52, "leaflet.mp4"));
  app->Back();
  app->Wait(UIViewLeafletPopUp::kFadeInSeconds + 0.2);
  EXPECT_FALSE(IsOpen());

  const auto popup = Open(VideoMarker(52, "leaflet.mp4"));
  EXPECT_TRUE(popup->BottomAdver()->IsLocked());
  EXPECT_EQ(popup->BottomAdver()->LockFill(), 1);
  ASSERT_TRUE(app->WaitInRealTime([&] { return popup->Player()->Control().IsPlaying(); }));
}

// Closed while its video plays, the popup gives its player back to the pool, which closes it: nothing goes on playing.
TEST_F(LeafletViewer, ClosedWhileItsVideoPlaysItGivesItsPlayerBack) {
  const auto popup = Open(VideoMarker(52, "leaflet.mp4"));
  const Ref<MediaPlayer> player = popup->Player();
  ASSERT_TRUE(app->WaitInRealTime([&] { return player->Control().IsPlaying(); }));
  const int held = MediaPlayerPullManager::Instance()->Count();
  app->Back();
  app->WaitUntil([&] { return !player; });
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(MediaPlayerPullManager::Instance()->Count(), held - 1);
}

TEST_F(LeafletViewer, ATapClosesEveryKindButTheEarningOneWhichEarnsItsLeaflet) {
  Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::TOKEN_TYPE, 53));
  app->Wait(0.6);
  EXPECT_TRUE(app->Sees("PerfectClean_Confetti"));
  EXPECT_FALSE(app->Sees("bottomAdver"));
  app->Tap("Collision_Img");
  app->WaitForIdle();
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(server.Count("AI301"), 0);

  Open(std::make_shared<KindMapMarker>(BANNERY_TYPE::RANDOM_MONSTER_TYPE, 53));
  app->Wait(0.6);
  app->Tap("Collision_Img");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "53");
  EXPECT_FALSE(IsOpen());
}

TEST_F(LeafletViewer, AVideoThatCannotPlayClosesThePopupWithTheErrorsName) {
  Open(VideoMarker(52, "broken.mp4"));
  ASSERT_TRUE(app->WaitInRealTime([&] { return app->Sees("UINoticePopUp"); }));
  EXPECT_THAT(app->TextOf("UINoticePopUp/Message_Text"), testing::AnyOf("LoadFailed", "DecodeFailed"));
  EXPECT_FALSE(IsOpen());
}

class LeafletPanel : public LeafletViewer {
 protected:
  Ref<ViewLeafletUGUI> OpenPanel(Json record, float distance) {
    const auto panel = SceneObject::Instantiate(kPanel)->Require<ViewLeafletUGUI>();
    panel->OnPanelEvent.Add(this, [this] { ++shown; });
    panel->DataProvider(std::move(record), distance, nullptr);
    panel->LaunchPanel(true, false);
    app->Step();
    return panel;
  }

  static Json EventLeaflet() {
    return Json::Object({{"idx", 53}, {"eventLeaflet", true}, {"thumb_url", "https://cdn.example/cake.png"}});
  }

  void TapCard() { app->TapAt(Middle(app->Find("LeafletFrame"))); }
  void TapOutside() { app->TapAt(Vector2(40, 40)); }

  int shown = 0;
};

// Reach is the configured earn distance: exactly at it earns, beyond it the notice says how near to come.
TEST_F(LeafletPanel, AnEventLeafletIsEarnedWithinReachAndRefusedBeyondIt) {
  struct Case {
    float distance;
    bool earns;
  };
  for (const Case& reach : {Case{100, true}, Case{100.5f, false}}) {
    SCOPED_TRACE(reach.distance);
    server.ClearLog();
    const auto panel = OpenPanel(EventLeaflet(), reach.distance);
    EXPECT_EQ(panel->Type(), ViewLeafletUGUI::LEAFLET_TYPE::IMG);
    TapCard();  // too early: the first half second is not watched
    EXPECT_TRUE(panel->ShowFlag());
    app->Wait(0.6);
    TapCard();
    if (reach.earns) {
      app->WaitForIdle();
      EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "53");
    } else {
      Confirm(kTooFar);
      EXPECT_EQ(server.Count("AI301"), 0);
    }
    EXPECT_FALSE(panel->ShowFlag());
    app->Wait(0.6);
    EXPECT_FALSE(panel->Object()->ActiveSelf());
  }
}

// The picture comes with the celebration, in the same frame: the backdrop is gone by the time the effects show.
TEST_F(LeafletPanel, AnEventLeafletsPictureShowsWithItsCelebration) {
  const auto panel = OpenPanel(EventLeaflet(), 0);
  const Ref<SceneObject> confetti = panel->Object()->Find("PerfectClean_Confetti");
  EXPECT_FALSE(confetti->ActiveSelf());
  app->WaitUntil([&] { return confetti->ActiveSelf(); });
  EXPECT_TRUE(panel->Object()->Find("texture_videoImg")->ActiveSelf());
  EXPECT_FALSE(panel->Object()->Find("texture_videoImgBG")->ActiveSelf());
}

TEST_F(LeafletPanel, AVideoLeafletStaysOpenForATapOnItsCardAndClosesForATapElsewhere) {
  const auto record = Json::Object({{"idx", 51}, {"video", RequestCipher::EncryptedString(Clips() / "leaflet.mp4")}});
  const auto panel = OpenPanel(record, 0);
  EXPECT_EQ(panel->Type(), ViewLeafletUGUI::LEAFLET_TYPE::VIDEO);
  panel->Player()->SetMuted(true);  // a player left muted by an earlier video is heard again
  ASSERT_TRUE(app->WaitInRealTime([&] { return panel->Player()->Control().IsPlaying(); }));
  EXPECT_FALSE(panel->Player()->IsMuted());
  EXPECT_EQ(panel->BottomAdver()->LoadLeafletID(), "51");

  panel->LaunchPanel(true, false);  // already shown: only heard
  EXPECT_EQ(shown, 2);
  EXPECT_TRUE(panel->ShowFlag());

  app->Wait(0.6);
  TapCard();
  app->Step();
  EXPECT_TRUE(panel->ShowFlag());
  TapOutside();
  app->Step();
  EXPECT_FALSE(panel->ShowFlag());
  app->Wait(0.6);
  EXPECT_FALSE(panel->Object()->ActiveSelf());
  EXPECT_FALSE(panel->Player()->Control().IsOpen());
}

// The bar's link opens the advertiser's page, which comes from the server: only a web page reaches the browser, and
// with no page the button does not show.
TEST_F(LeafletPanel, TheLinkButtonOpensTheAdvertisersWebPageOnly) {
  const std::pair<std::string, bool> cases[] = {
      {"https://shop.example/7001", true}, {"market://details?id=x", false}, {"", false}};
  for (const auto& [address, opens] : cases) {
    SCOPED_TRACE(address);
    const auto panel = OpenPanel(
        Json::Object(
            {{"idx", 51}, {"video", RequestCipher::EncryptedString(Clips() / "leaflet.mp4")}, {"pageUrl", address}}),
        0);
    phone.browser->opened.clear();
    if (address.empty()) {
      EXPECT_FALSE(app->Sees("btn_linkURL"));
    } else {
      app->Tap("자세히 보기");
      EXPECT_EQ(phone.browser->opened, opens ? std::vector<std::string>{address} : std::vector<std::string>{});
    }
    panel->Object()->Destroy();
    app->Step();
  }
}

TEST_F(LeafletPanel, ThePicturePopsInToItsParentsScaleAndThenCallsBack) {
  const auto panel = OpenPanel(EventLeaflet(), 0);
  const Ref<SceneObject> picture = panel->Object()->Find("texture_videoImg");
  int done = 0;
  panel->DispVideoTexture({this, [&] { ++done; }});
  EXPECT_EQ(picture->LocalScale(), Vector3::One() * 0.f);
  app->WaitUntil([&] { return done == 1; });
  EXPECT_TRUE(picture->ActiveSelf());
  EXPECT_TRUE(panel->Object()->Find("texture_videoImgBG")->ActiveSelf());
  EXPECT_EQ(picture->LocalScale(), picture->Parent()->LocalScale());
}

TEST_F(LeafletPanel, AVideoLeafletWithoutItsAddressSaysSoAndCloses) {
  const auto panel = OpenPanel(Json::Object({{"idx", 51}}), 0);
  app->Wait(0.6);
  app->WaitForText(kNoVideo);
  EXPECT_FALSE(panel->ShowFlag());
}

}  // namespace
}  // namespace Trovi
