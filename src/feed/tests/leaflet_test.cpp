#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

#include <gmock/gmock.h>

#include "core/config/global_config.h"
#include "core/player/player_info.h"
#include "core/scene/scene_controller.h"
#include "core/sound/sound_center.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/media/video_player.h"
#include "engine/scene/audio.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "feed/leaflet/background_tracks.h"
#include "feed/leaflet/ffmpeg_helper.h"
#include "feed/leaflet/full_video_bottom_banner.h"
#include "feed/leaflet/full_video_panel.h"
#include "main/home/videos/video_thumb_url.h"
#include "net/data_module/data_module.h"
#include "platform/process.h"
#include "support/app/app_test.h"
#include "support/temp_folder.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kNoEvent[] = "이벤트가 존재하지 않습니다!";

API::GetMapDataResponse Events() {
  API::GetMapDataResponse events;
  events.eventList.push_back({.id = 7001,
                              .leafletGrade = "SILVER",
                              .title = "커피 1+1",
                              .untilDate = "1월 31일까지",
                              .pageUrl = "https://shop.example/7001",
                              .duplication = "한 번"});
  events.eventList.push_back({.id = 7002, .title = "케이크", .pageUrl = "javascript:alert(1)"});
  return events;
}

class LeafletBanner : public AppTest {
 protected:
  Ref<FullVideoBottomBanner> Banner() {
    const auto banner = SceneObject::Instantiate("gallery/fullvideo/BannerStage")
                            ->Child("BottomBanner")
                            ->Require<FullVideoBottomBanner>();
    banner->SetMapData(Events());
    return banner;
  }
  static void Offer(FullVideoBottomBanner& banner, int64_t leaflet, uint64_t event) {
    const FullVideoBottomBanner::LeafletData data{.idx = leaflet, .eventId = event};
    banner.DataProvider(&data);
  }
};

Vector2 Middle(const Ref<SceneObject>& object) { return object->Require<RectTransform>()->ScreenRect().Center(); }

// The lock covers the earn button from the launch and takes its presses; the button itself is switched off only from
// the end of the slide until the cool time is over, and then earns.
TEST_F(LeafletBanner, TheEarnButtonStaysLockedFromTheLaunchUntilTheCoolTimeEnds) {
  SignIn();
  const auto banner = Banner();
  Offer(*banner, 51, 7001);
  banner->LaunchPanel(true);
  EXPECT_EQ(banner->CoverFill(), 1);

  app->Wait(0.8);  // sliding in, on screen
  EXPECT_FALSE(app->CanTap("GetEarn_Btn"));
  app->TapAt(Middle(app->Find("GetEarn_Btn")));
  app->Wait(0.5);  // the slide is over and the cool time has begun
  EXPECT_FALSE(banner->CanEarn());
  EXPECT_GT(banner->CoverFill(), 0.5f);
  app->TapAt(Middle(app->Find("GetEarn_Btn")));
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI301"), 0);

  app->Wait(5);
  EXPECT_TRUE(banner->CanEarn());
  EXPECT_EQ(banner->CoverFill(), 0);
  app->Tap("GetEarn_Btn");
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI301").Value("spot_idx"), "51");
  EXPECT_EQ(PlayerInfo::GetInstnace()->_i_haveLeafletPoint(), server.Member()["points"].AsUInt64());
  app->WaitForText("30 TP를 받았어요!");
  app->Wait(0.5);
  EXPECT_FALSE(banner->Object()->ActiveSelf());
}

// Every new leaflet restarts from the lock, even while the last one was ready to earn: the button, still switched on
// through the slide, is under the full lock, which takes the press.
TEST_F(LeafletBanner, EachNewLeafletStartsLockedAgain) {
  const auto banner = Banner();
  Offer(*banner, 51, 7001);
  banner->LaunchPanel(true);
  app->Wait(7);
  ASSERT_TRUE(banner->CanEarn());
  Offer(*banner, 52, 7001);
  banner->LaunchPanel(true);
  EXPECT_EQ(banner->CoverFill(), 1);
  app->Wait(0.8);
  EXPECT_TRUE(banner->CanEarn());
  EXPECT_FALSE(app->CanTap("GetEarn_Btn"));
  app->TapAt(Middle(app->Find("GetEarn_Btn")));
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI301"), 0);
  app->WaitUntil([&] { return !banner->CanEarn(); });  // from the end of the slide
  EXPECT_GT(banner->CoverFill(), 0.9f);
}

// Closed while it slides in, it turns back down from where it stands, and the cool time never starts.
TEST_F(LeafletBanner, ClosedDuringItsSlideItGoesDownFromWhereItIs) {
  const auto banner = Banner();
  const float rest = banner->Object()->LocalPosition().y;
  Offer(*banner, 51, 7001);
  banner->LaunchPanel(true);
  app->Wait(0.6);  // partway up
  const float partway = banner->Object()->LocalPosition().y;
  ASSERT_GT(partway, rest - 500);
  ASSERT_LT(partway, rest);
  banner->LaunchPanel(false);  // as its close button does; a tap would first wait for it to stand still
  app->Step();
  EXPECT_LT(banner->Object()->LocalPosition().y, partway);
  EXPECT_GT(banner->Object()->LocalPosition().y, rest - 500);
  app->Wait(1);
  EXPECT_FALSE(banner->Object()->ActiveSelf());
  EXPECT_EQ(banner->CoverFill(), 1);
}

TEST_F(LeafletBanner, AnUnknownEventKeepsTheLastBannerAndNoLeafletClearsIt) {
  const auto banner = Banner();
  Offer(*banner, 51, 7001);
  EXPECT_EQ(app->TextOf("Title_Text"), "커피 1+1");
  EXPECT_EQ(banner->Object()->Get("grade").AsInt(), 2);

  Offer(*banner, 99, 4242);
  EXPECT_EQ(app->TextOf("Title_Text"), "커피 1+1");
  EXPECT_EQ(banner->LoadLeafletID(), "51");
  EXPECT_EQ(banner->LinkURL(), "https://shop.example/7001");

  banner->DataProvider(nullptr);
  EXPECT_EQ(app->TextOf("Title_Text"), "");
  EXPECT_FALSE(banner->LoadLeafletID());
  banner->LaunchPanel(true);
  app->Wait(1.5);
  EXPECT_FALSE(app->CanTap("GetEarn_Btn"));  // it stays below the screen
  banner->EarnLeaflet();
  app->WaitForText(kNoEvent);
  EXPECT_EQ(server.Count("AI301"), 0);
}

// Each named grade dresses the frame and the earn button in a look of its own.
TEST_F(LeafletBanner, EachGradeHasAFrameAndAnEarnButtonOfItsOwn) {
  const auto banner = Banner();
  std::set<std::string> frames, buttons;
  for (const char* grade : {"NORMAL", "BRONZE", "SILVER"}) {
    auto events = Events();
    events.eventList[0].leafletGrade = grade;
    banner->SetMapData(events);
    Offer(*banner, 51, 7001);
    frames.insert(banner->Object()->Find("FrameBG_Img")->Get("color").AsString());
    buttons.insert(banner->Object()->Find("GetEarn_Btn")->Get("fill").AsString());
  }
  EXPECT_EQ(frames.size(), 3u);
  EXPECT_EQ(buttons.size(), 3u);
}

TEST(LeafletGrade, OnlyTheNamedGradesHaveSpritesOfTheirOwn) {
  const std::vector<std::pair<std::string, int>> cases = {{"NORMAL", 0}, {"BRONZE", 1}, {"SILVER", 2},
                                                          {"GOLD", 0},   {"", 0},       {"silver", 0}};
  for (const auto& [grade, index] : cases) EXPECT_EQ(LeafletGradeIndex(grade), index) << grade;
}

// The address comes from the server: only a web page is handed to the browser.
TEST_F(LeafletBanner, TheLinkOpensOnlyWebAddresses) {
  const auto banner = Banner();
  const std::vector<std::pair<std::string, bool>> cases = {
      {"https://shop.example/7001", true}, {"http://shop.example/a", true}, {"javascript:alert(1)", false},
      {"market://details?id=x", false},    {"file:///etc/passwd", false},   {"intent://x#Intent;end", false}};
  for (const auto& [address, opens] : cases) {
    auto events = Events();
    events.eventList[0].pageUrl = address;
    banner->SetMapData(events);
    Offer(*banner, 51, 7001);
    phone.browser->opened.clear();
    app->Tap("Link_Btn");
    EXPECT_EQ(phone.browser->opened.size(), opens ? 1u : 0u) << address;
  }
}

TEST(LeafletTracks, EveryTrackPlaysOnceBeforeAnyRepeats) {
  ShuffledTracks tracks({"a", "b", "c"});
  std::set<std::vector<std::string>> orders;
  for (int round = 0; round < 20; ++round) {
    std::vector<std::string> played = {tracks.Next(), tracks.Next(), tracks.Next()};
    std::vector<std::string> sorted = played;
    std::ranges::sort(sorted);
    EXPECT_THAT(sorted, ElementsAre("a", "b", "c"));
    EXPECT_THAT(tracks.Waiting(), IsEmpty());
    orders.insert(played);
  }
  EXPECT_GT(orders.size(), 1u);                                // shuffled, not fixed
  EXPECT_THROW(ShuffledTracks({}).Next(), std::out_of_range);  // the panel logs it
}

// Answers from the ffprobe program; the clips are made by ffmpeg.
TEST(LeafletMovies, TheHelperTellsWhetherAMovieHasSound) {
  const platform::TempFolder folder;
  const std::string withSound = folder / "with sound.mp4", silent = folder / "-silent.mp4";
  ASSERT_TRUE(
      RunProgram({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=blue:size=64x64:duration=1", "-f",
                  "lavfi", "-i", "sine=duration=1", "-shortest", withSound}));
  ASSERT_TRUE(RunProgram(
      {"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:size=64x64:duration=1", silent}));
  // Sound that comes first, before the picture, is not the movie's sound track.
  const std::string soundFirst = folder / "sound first.mp4";
  ASSERT_TRUE(
      RunProgram({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "sine=duration=1", "-f", "lavfi", "-i",
                  "color=c=blue:size=64x64:duration=1", "-map", "0:a", "-map", "1:v", "-shortest", soundFirst}));
  EXPECT_TRUE(FFmpegHelper::HasAudioStream(withSound));
  EXPECT_FALSE(FFmpegHelper::HasAudioStream(silent));
  EXPECT_FALSE(FFmpegHelper::HasAudioStream(soundFirst));
  EXPECT_FALSE(FFmpegHelper::HasAudioStream(folder / "missing.mp4"));
  EXPECT_FALSE(FFmpegHelper::HasAudioStream("-i"));
  EXPECT_FALSE(RunProgram({"false"}));
  EXPECT_FALSE(RunProgram({"no-such-program-here"}));
}

// The probe reaches no more than the player: a playlist at a server's address is no movie, and the address it names,
// which could be any host of the local network, is never asked for.
TEST(LeafletMovies, APlaylistAtAnAddressIsNoMovieAndWhatItNamesIsNeverFetched) {
  const platform::TempFolder data;
  Sandbox server(data.Path());
  const std::string playlist = "/contents/leaflet/playlist.m3u8";
  server.Fault(playlist, "reply", Sandbox::kAlways,
               Json::Object({{"body", "#EXTM3U\n#EXT-X-TARGETDURATION:2\n#EXTINF:2.0,\n" + server.Url() +
                                          "/contents/inside/segment.ts\n#EXT-X-ENDLIST\n"}}));
  EXPECT_FALSE(FFmpegHelper::HasAudioStream(server.Url() + playlist));
  EXPECT_EQ(server.Count(playlist), 1);
  EXPECT_EQ(server.Count("/contents/inside/"), 0);
}

// A probe let go before its answer is never answered; one begun after it is.
TEST(LeafletMovies, AProbeLetGoIsNeverAnswered) {
  Driver engine;
  const platform::TempFolder folder;
  const std::string withSound = folder / "sound.mp4";
  ASSERT_TRUE(
      RunProgram({"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=blue:size=64x64:duration=1", "-f",
                  "lavfi", "-i", "sine=duration=1", "-shortest", withSound}));
  std::vector<std::string> answers;
  FFmpegHelper::DetectAudioInfoInMovie(withSound,
                                       Callback<void(bool)>::Unowned([&](bool) { answers.emplace_back("let go"); }));
  FFmpegHelper::CancelDetectAudioInfoInMovie();
  FFmpegHelper::DetectAudioInfoInMovie(
      withSound, Callback<void(bool)>::Unowned([&](bool has) { answers.emplace_back(has ? "sound" : "silent"); }));
  engine.WaitUntil([&] { return !answers.empty(); });
  engine.WaitForIdle();
  EXPECT_THAT(answers, testing::ElementsAre("sound"));
}

class LeafletPanel : public AppTest {
 protected:
  LeafletPanel() { VideoPlayer::SetOptions({.audioOutputs = "null"}); }

  Ref<FullVideoPanel> Open() {
    SignIn();
    SceneController::GetInstance()->ChangeScene(SCENE_GENRE::FullListLeaflet_ugui);
    app->WaitUntil([] { return Scenes::CurrentName() == "FullListLeaflet_ugui"; });
    const auto panel = SceneObject::FindAnywhere<FullVideoPanel>();
    app->WaitUntil([&] { return !panel->Rows().empty(); });
    return panel;
  }
};

TEST_F(LeafletPanel, TheFirstPageAsksFromTheStartAndTheNextOnesFollowTheCursor) {
  const auto panel = Open();
  EXPECT_EQ(server.LastRequest("AI402").Value("end_cursor"), "");
  EXPECT_EQ(server.LastRequest("AI402").Value("sort_type"), "RAND");
  ASSERT_EQ(panel->Rows().size(), 5u);
  EXPECT_THAT(panel->Rows().front().s_videoURL, testing::StartsWith(GlobalConfig::GetInstance()->ContentsURLPrefix));
  // A cursor with reserved characters goes escaped once.
  const std::string cursor = panel->EndCursor() + " &x=1";
  const std::string sent = panel->EndCursor();
  server.PatchReply("AI402", R"({"page_info": {"end_cursor": ")" + cursor + R"("}})");
  panel->OnListNextLimitedFlinkingEvent();
  app->WaitForIdle();
  server.Reply("AI402", R"({"result": "ok", "page_info": {"next_page": "false", "end_cursor": ""}, "data": []})");
  panel->OnListNextLimitedFlinkingEvent();
  app->WaitForIdle();
  EXPECT_EQ(server.LastRequest("AI402").Value("end_cursor"), cursor);
  EXPECT_THAT(server.LastRequest("AI402").body, testing::HasSubstr("end_cursor=" + sent + "%20%26x%3D1"));
}

// Flicked past its last video the list asks for the next page, and with it in, it still shows the video it was on.
TEST_F(LeafletPanel, APullPastTheLastVideoBringsTheNextPageWhereTheViewStands) {
  const auto panel = Open();
  const auto list = app->Find("Video_List")->GetComponent<QuarnoViewListUGUI>();
  ASSERT_TRUE(list);
  for (int row = 1; row < 5; ++row) {
    app->Drag("Video_List", {0, 700}, 4);
    app->WaitUntil([&] { return panel->PlayingRow() == row; });
  }
  EXPECT_EQ(server.Count("AI402"), 1);
  const float end = list->GetMoveCuePoint();
  app->Drag("Video_List", {0, 700}, 4);
  app->WaitUntil([&] { return panel->Rows().size() == 10u; });
  EXPECT_EQ(server.Count("AI402"), 2);
  EXPECT_LT(list->_f_minMoveCuePoint(), end);
  app->WaitUntil([&] { return list->GetMoveCuePoint() == end; });  // the pull springs back to the old end and stays
  app->Wait(1);
  EXPECT_EQ(list->GetMoveCuePoint(), end);
  EXPECT_EQ(panel->PlayingRow(), 4);
}

// A pull while a page is on its way asks for nothing more, so no page comes twice.
TEST_F(LeafletPanel, APullWhileAPageLoadsIsIgnored) {
  const auto panel = Open();
  const std::string cursor = panel->EndCursor();
  server.Delay("AI402", 500);
  panel->OnListNextLimitedFlinkingEvent();
  EXPECT_TRUE(panel->IsLoadingPage());
  panel->OnListNextLimitedFlinkingEvent();
  app->WaitUntil([&] { return !panel->IsLoadingPage(); });
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI402"), 2);
  EXPECT_EQ(server.LastRequest("AI402").Value("end_cursor"), cursor);

  while (panel->HasNextPage()) {
    panel->OnListNextLimitedFlinkingEvent();
    app->WaitForIdle();
  }
  std::set<int> ids;
  for (const auto& row : panel->Rows()) ids.insert(row.i_leafletID);
  EXPECT_EQ(ids.size(), panel->Rows().size());
  EXPECT_GT(ids.size(), 10u);
  const int asked = server.Count("AI402");
  panel->OnListNextLimitedFlinkingEvent();
  app->WaitForText(FullVideoPanel::kLastVideo);
  EXPECT_EQ(server.Count("AI402"), asked);
}

TEST_F(LeafletPanel, TheNextPageFlagIsTrueOnlyForTrueInAnyCase) {
  for (const auto& [flag, next] : std::vector<std::pair<std::string, bool>>{
           {"TRUE", true}, {"True", true}, {"false", false}, {"yes", false}, {"", false}}) {
    server.PatchReply("AI402", R"({"page_info": {"next_page": ")" + flag + R"("}})");
    const auto panel = Open();
    EXPECT_EQ(panel->HasNextPage(), next) << flag;
    Restart();
  }
}

// A bad page changes nothing, so the next pull asks for it again.
TEST_F(LeafletPanel, AnUnreadablePageKeepsTheRowsAndTheCursor) {
  const auto panel = Open();
  const std::string cursor = panel->EndCursor();
  server.PatchReply("AI402", R"({"data": [{"idx": "x", "video": "v", "like_count": "1", "view_count": "2"}]})");
  panel->OnListNextLimitedFlinkingEvent();
  app->WaitForText("unreadable count");
  EXPECT_EQ(panel->Rows().size(), 5u);
  EXPECT_EQ(panel->EndCursor(), cursor);
}

// The list names its videos and pictures below their hosts; no name from it reaches a file of the phone.
TEST_F(LeafletPanel, AVideoNamedLikeALocalFileIsTakenBelowTheContentAddress) {
  server.PatchReply("AI402", R"({"data": [
      {"idx": "1", "video": "/etc/hostname", "thumb_url": "/etc/hostname", "like_count": "1", "view_count": "2"},
      {"idx": "2", "video": "../../state.json", "thumb_url": "../a.png", "like_count": "1", "view_count": "2"},
      {"idx": "3", "video": "file:///etc/hostname", "thumb_url": "file:///a.png", "like_count": "1", "view_count": "2"}]})");
  const auto panel = Open();
  const std::string prefix = GlobalConfig::GetInstance()->ContentsURLPrefix;
  const std::string thumbHost = VideoThumbUrl("");
  ASSERT_FALSE(prefix.empty());
  ASSERT_FALSE(thumbHost.empty());
  ASSERT_EQ(panel->Rows().size(), 3u);
  for (const auto& row : panel->Rows()) {
    EXPECT_TRUE(row.s_videoURL.starts_with(prefix)) << row.s_videoURL;
    EXPECT_TRUE(row.s_imgThumb.starts_with(thumbHost)) << row.s_imgThumb;
  }
}

TEST_F(LeafletPanel, ASilentMovieGetsABackgroundTrackAndOneWithSoundStopsIt) {
  const auto panel = Open();
  const platform::TempFolder folder;
  const std::string silent = folder / "silent.mp4";
  ASSERT_TRUE(RunProgram(
      {"ffmpeg", "-loglevel", "error", "-y", "-f", "lavfi", "-i", "color=c=red:size=64x64:duration=1", silent}));
  panel->DetectAudioInfoInMovie(silent);
  app->WaitUntil([] { return SoundCenter::GetInstance()->IsPlayBGSnd(); }, 10);
  panel->DetectAudioInfoInMovie(panel->Rows().front().s_videoURL);
  app->WaitUntil([] { return !SoundCenter::GetInstance()->IsPlayBGSnd(); }, 10);
}

// The panel's own audio source falls silent with the background track.
TEST_F(LeafletPanel, SilencingTheVideosPausesThePanelsAudioSource) {
  const auto panel = Open();
  const Ref<AudioSource> source = panel->Object()->GetComponent<AudioSource>();
  ASSERT_TRUE(source);
  const AudioClipPtr clip = AudioClip::Load("sounds/fullvideolistbg/LeafletWalk");
  ASSERT_TRUE(clip);
  source->SetClip(clip);
  source->SetLoop(true);
  source->Play();
  ASSERT_TRUE(source->IsPlaying());
  panel->StopRandomBGNVideoSnd();
  EXPECT_FALSE(source->IsPlaying());
}

// A file that is not there, like a host that cannot be reached, answers false and stops the background track.
TEST_F(LeafletPanel, TheFileCheckAnswersWhetherTheFileIsThereAndStopsTheTrackWhenNot) {
  const auto panel = Open();
  const std::vector<std::pair<std::string, bool>> cases = {{panel->Rows().front().s_videoURL, true},
                                                           {server.Url() + "/contents/no-such-clip.mp4", false}};
  for (const auto& [url, there] : cases) {
    SoundCenter::GetInstance()->BGStopSound();
    panel->PlayRandomBGSnd();
    app->WaitUntil([] { return SoundCenter::GetInstance()->IsPlayBGSnd(); });
    std::optional<bool> answer;
    panel->CheckFileExistsRemoteServer(url, Callback<void(bool)>::Unowned([&](bool found) { answer = found; }));
    app->WaitUntil([&] { return answer.has_value(); });
    EXPECT_EQ(*answer, there) << url;
    EXPECT_EQ(SoundCenter::GetInstance()->IsPlayBGSnd(), there) << url;
  }
}

// The back button goes dead at its first tap, so a second one cannot start a second change of scene.
TEST_F(LeafletPanel, TheBackButtonLeavesForTheMainSceneOnce) {
  Open();
  app->Tap("Back_Btn");
  EXPECT_FALSE(app->Find("Back_Btn")->Require<Button>()->Interactable());
  app->WaitUntil([] { return Scenes::CurrentName() == "MainScene"; });
}

TEST_F(LeafletPanel, AnEmptyFirstPageSaysSo) {
  server.PatchReply("AI402", R"({"data": [], "page_info": {"next_page": "false", "end_cursor": ""}})");
  SignIn();
  SceneController::GetInstance()->ChangeScene(SCENE_GENRE::FullListLeaflet_ugui);
  app->WaitForText(FullVideoPanel::kNoVideos);
}

}  // namespace
}  // namespace Trovi
