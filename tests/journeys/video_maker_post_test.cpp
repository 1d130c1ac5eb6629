#include <cmath>
#include <sstream>

#include <gmock/gmock.h>

#include "core/effects/animation_gif.h"
#include "core/overlay/message_box.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/media/media_player.h"
#include "engine/media/video_player.h"
#include "engine/scene/scenes.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "feed/widget/ui_video_player.h"
#include "platform/files.h"
#include "platform/process.h"
#include "social/pages/my_page_thumbnail_list.h"
#include "social/pages/ui_my_page_popup.h"
#include "support/app/app_test.h"
#include "support/test_clips.h"
#include "video_maker/preview/imported_clip.h"
#include "video_maker/preview/ui_make_video_view_record_panel.h"
#include "video_maker/record/record_controls.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/popup_base.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/sound_list.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"
#include "video_maker/sound/ui_make_video_popup_volume_control.h"
#include "video_maker/upload/ui_make_video_upload.h"

namespace Trovi {
namespace {

using State = UIMakeVideo::SCENE_STATE;
constexpr double kClipSeconds = 4;
constexpr int kCityLights = 12;  // sandbox/data/sounds.json
constexpr const char* kCityLightsTitle = "도시의 불빛";
constexpr const char* kRainyCafeTitle = "비 오는 카페";

// What ffprobe finds in a file or at an address.
struct Streams {
  int video = 0;
  int audio = 0;
  double seconds = 0;
};

Streams Probe(const std::string& where) {
  Streams streams;
  const auto kinds =
      RunProgram({"ffprobe", "-v", "error", "-show_entries", "stream=codec_type", "-of", "csv=p=0", where});
  std::istringstream lines(kinds.value_or(""));
  for (std::string line; std::getline(lines, line);) {
    streams.video += line == "video";
    streams.audio += line == "audio";
  }
  const auto length =
      RunProgram({"ffprobe", "-v", "error", "-show_entries", "format=duration", "-of", "csv=p=0", where});
  if (length && !length->empty()) streams.seconds = std::stod(*length);
  return streams;
}

// The first seconds of a sound as ffmpeg decodes it: mono, 8000 samples a second.
std::vector<float> Samples(const std::string& where, double seconds) {
  const auto raw = RunProgram({"ffmpeg", "-v", "error", "-nostdin", "-i", where, "-t", std::to_string(seconds), "-vn",
                               "-ac", "1", "-ar", "8000", "-f", "s16le", "-"});
  std::vector<float> samples;
  if (!raw) return samples;
  for (size_t at = 0; at + 1 < raw->size(); at += 2) {
    samples.push_back(static_cast<float>(
        static_cast<int16_t>(static_cast<uint8_t>((*raw)[at]) | (static_cast<uint8_t>((*raw)[at + 1]) << 8))));
  }
  return samples;
}

// How alike two sounds are, at the best shift of up to 50 ms: 1 for the same, near 0 for unrelated ones.
double Likeness(const std::vector<float>& a, const std::vector<float>& b) {
  double best = 0;
  const int span = static_cast<int>(std::min(a.size(), b.size())) - 400;
  for (int shift = -400; shift <= 400 && span > 0; shift += 4) {
    double ab = 0, aa = 0, bb = 0;
    for (int i = 400; i < span; ++i) {
      const double x = a[i], y = b[i + shift];
      ab += x * y;
      aa += x * x;
      bb += y * y;
    }
    if (aa > 0 && bb > 0) best = std::max(best, ab / std::sqrt(aa * bb));
  }
  return best;
}

// The import popup as the preview and the upload see it: a gallery video and its trim window.
class ImportedForTest final : public UIMakeVideo_popupBase, public MakerImportedClip {
 public:
  std::string ImportedVideoPath() const override { return path; }
  float TrimStartSeconds() const override { return start; }
  float TrimEndSeconds() const override { return end; }
  float TotalDurationSeconds() const override { return total; }
  Vector2 VideoSizeInfo() const override { return size; }

  std::string path;
  Vector2 size;
  float start = 0;
  float end = 0;
  float total = 0;
};

// Some player of the scene plays that file of the server's.
bool PlayingClip(const std::string& name) {
  for (const auto& player : SceneObject::FindAllAnywhere<MediaPlayer>()) {
    if (player->Control().IsPlaying() && player->Control().Source().ends_with(name)) return true;
  }
  return false;
}

class VideoMakerPost : public AppTest {
 protected:
  VideoMakerPost() {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    clips.Make("recorded.mp4",
               "-f lavfi -i testsrc2=size=540x960:rate=30:duration=4 -f lavfi -i sine=frequency=300:duration=4 "
               "-c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
  }

  // The maker on its preview, showing what the camera recorded.
  Ref<UIMakeVideo> OpenPreview() {
    // Starting at home began a new run, which took the players' default sound outputs again.
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    const auto maker = UIMakeVideo::GetInstance();
    maker->LaunchPanel(true);
    app->Step(2);
    Files::Copy(clips / "recorded.mp4", UIMakeVideo_recordVideo::GetRecordVideoFilePath());
    // As if its four seconds were recorded in two at half speed.
    const auto timeBar = UIMakeVideo_recordTimeControl::instance();
    timeBar->f_curRecordTime = kClipSeconds / 2;
    timeBar->f_curRecordTimeWithTimeScale = kClipSeconds;
    maker->ActivePanel(State::VIEW_RECORD_VIDEO, true);
    EXPECT_TRUE(app->WaitInRealTime([] { return Preview() && Preview()->IsPlayingVideo(); }, 60));
    return maker;
  }

  // The maker on its preview, showing one of the test's clips as a gallery video trimmed to [start, end]; with a
  // hashtag, opened for that hashtag's challenge.
  Ref<UIMakeVideo> OpenImportPreview(const std::string& clip, float start, float end, float total,
                                     const std::string& challenge = "") {
    VideoPlayer::SetOptions({.audioOutputs = "null"});
    const auto maker = UIMakeVideo::GetInstance();
    if (challenge.empty())
      maker->LaunchPanel(true);
    else
      maker->LetsParticipateHashtag(challenge);
    app->Step(2);
    const auto imported = maker->popup_importMedia->Object()->AddComponent<ImportedForTest>();
    imported->path = clips / clip;
    imported->start = start;
    imported->end = end;
    imported->total = total;
    maker->popup_importMedia = imported;
    UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::IMPORT_MEDIA);
    maker->ActivePanel(State::VIEW_RECORD_VIDEO, true);
    return maker;
  }

  // From home to the upload panel of a recorded clip, with that memo typed.
  void OpenUploadWithMemo(const std::string& memo) {
    StartAtHome();
    OpenPreview();
    app->Tap("panel_viewRecordVideo/btn_next");
    app->WaitFor("input_hashNContent");
    app->WaitForIdle();
    app->Type("input_hashNContent", memo);
  }

  static Ref<UIMakeVideo_viewRecordPanel> Preview() { return UIMakeVideo_viewRecordPanel::instance(); }
  static Ref<UIMakeVideo_popupSelectSnd> Sounds() { return UIMakeVideo_popupSelectSnd::instance(); }

  // The row of the sound popup that shows that title.
  Ref<SceneObject> SoundRow(const std::string& title) {
    app->WaitFor(title);
    // Rows take taps once the list has slid in.
    const auto list = Sounds()->Object()->Find<QuarnoViewListUGUI>("sndList");
    app->WaitUntil([&] { return list->IsClickPossibleItem(); }, 5);
    for (const auto& cell : Sounds()->Object()->GetComponentsInChildren<UIMakeVideo_selectSndListItem>(false)) {
      if (cell->Object()->Find<Text>("label_title")->Value() == title) return cell->Object();
    }
    return nullptr;
  }

  // Taps a row and waits for its MP3.
  void Preview(const std::string& title) {
    app->Tap(SoundRow(title));
    app->WaitUntil([&] { return !Sounds()->IsDownloading(Sounds()->GetSelectedPrevSndIndex()); }, 60);
    app->WaitForIdle();
  }

  void Choose(const std::string& title) {
    Preview(title);
    app->Tap(SoundRow(title)->Find("btn_sndChkIcon"));
    app->Wait(0.3);
  }

  static std::string TitleOfChoice() { return Sounds()->Row(Sounds()->GetSelectedSndIndex())->s_title; }

  TestClips clips;
};

// The main road from the preview: a background sound, both volumes, a memo with hashtags, and the upload, which the
// sandbox lists at once on my page and in the feed, and whose sound is the chosen track.
TEST_F(VideoMakerPost, APreviewWithASoundGoesUpWithItAndPlaysOnMyPageAndInTheFeed) {
  StartAtHome();
  const auto maker = OpenPreview();
  EXPECT_EQ(Preview()->GetVideoDuration(), kClipSeconds / 2);  // the time recorded, not the clip's length
  {
    const auto player = Preview()->VideoPlayer();
    EXPECT_TRUE(app->WaitInRealTime([&] { return player->GetCurrentTimeMs() > 0; }, 60));
  }
  app->WaitInRealTime([] { return false; }, 1);  // a few frames on the screen
  app->Shot("video_maker_preview");

  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Choose(kCityLightsTitle);
  EXPECT_FALSE(Sounds()->IsLaunched());
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::i_selectedSndIDX(), kCityLights);
  const auto background = UIMakeVideo_popupSelectSnd::BackgroundSource();
  EXPECT_TRUE(app->WaitInRealTime([&] { return background->IsPlaying(); }, 30));
  EXPECT_TRUE(Preview()->VideoPlayer()->Player()->IsMuted());  // the video's own sound gives way

  app->Tap("btn_adjestVolume");
  app->WaitForIdle();
  app->Shot("video_maker_volume");
  const auto volumes = maker->popup_volumeControl->Object();
  volumes->Find("slider_sndTrack")->GetComponent<Slider>()->SetValue(0.6f);
  EXPECT_FLOAT_EQ(background->Volume(), 0.6f);
  EXPECT_FALSE(volumes->Find("slider_originalSnd")->GetComponent<Slider>()->Interactable());  // no own sound to set
  EXPECT_TRUE(volumes->Find("slider_sndTrack")->GetComponent<Slider>()->Interactable());
  app->Tap("btn_nextPage");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();

  app->Type("input_hashNContent", "#몬스터 골목에서 만난 친구 #산책");
  app->Shot("video_maker_upload");
  app->Tap("btn_upload");
  app->WaitForText("정상적으로 등록 되었습니다 !", 90);
  const SeenRequest upload = server.LastRequest("AI699");
  EXPECT_EQ(upload.Value("sound_id"), std::to_string(kCityLights));
  EXPECT_EQ(upload.Value("memo"), "#몬스터 골목에서 만난 친구 #산책");
  EXPECT_EQ(upload.Value("secret_flag"), "N");
  EXPECT_EQ(upload.Value("thumb_filename"), upload.Value("snapshot_filename"));
  Confirm("정상적으로 등록 되었습니다 !");
  app->Wait(0.5);
  EXPECT_FALSE(UIMakeVideo::IsActive());

  const Json video = server.State("/videos/0");
  EXPECT_EQ(video["sound_id"].AsInt(), kCityLights);
  const std::string clip = server.Url() + "/contents/live/videos/" + video["clip"].AsString() + ".mp4";
  const Streams streams = Probe(clip);
  EXPECT_EQ(streams.video, 1);
  EXPECT_EQ(streams.audio, 1);
  EXPECT_NEAR(streams.seconds, kClipSeconds, 0.1);  // the slow part's end is kept
  const std::vector<float> heard = Samples(clip, 3);
  const double chosen = Likeness(heard, Samples(server.Url() + "/sounds/city_lights.mp3", 3));
  const double other = Likeness(heard, Samples(server.Url() + "/sounds/rainy_cafe.mp3", 3));
  EXPECT_GT(chosen, 0.8) << other;
  EXPECT_LT(other, 0.5);

  // The home page's newest videos begin with it, and a tap plays it in the feed.
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  app->Tap("영상");
  app->WaitForText("#몬스터 골목에서 만난 친구 #산책");
  app->WaitForIdle();
  app->Tap("Video_List/UIVideoListCell/VideoCell_Btn");  // the first, newest
  const std::string served = video["clip"].AsString() + ".mp4";
  EXPECT_TRUE(app->WaitInRealTime([&] { return PlayingClip(served); }, 60));
  app->Shot("video_maker_uploaded_in_feed");
  app->Back();
  app->WaitForIdle();

  // My page lists it first.
  OpenMyPage();
  app->WaitFor("label_nick");
  app->WaitForIdle();
  const auto list = UIMyPagePopup::Existing()->List(UIMyPagePopup::VIDEO_LIST_TAB_TYPE::MY);
  ASSERT_FALSE(list->Rows().empty());
  EXPECT_EQ(list->Rows().front()->i_idx, video["idx"].AsInt());
}

// A clip made from the home page's video tab shows first among its newest videos as the maker closes, and pulling the
// list down past its top asks for its first page again.
TEST_F(VideoMakerPost, ANewUploadShowsUnderTheNewestVideosAndAPullReloadsThem) {
  StartAtHome();
  VideoPlayer::SetOptions({.audioOutputs = "null"});
  app->Tap("영상");
  app->WaitFor("Video_List/UIVideoListCell");
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText("#골목 끝 노을 #산책"));

  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();
  app->Type("input_hashNContent", "#골목 끝 노을 #산책");
  server.ClearLog();
  app->Tap("btn_upload");
  app->WaitForText("정상적으로 등록 되었습니다 !", 90);
  Confirm("정상적으로 등록 되었습니다 !");
  app->WaitUntil([] { return !UIMakeVideo::IsActive(); }, 5);
  app->WaitForText("#골목 끝 노을 #산책");
  app->WaitForIdle();
  app->Shot("home-videos-after-upload");
  EXPECT_THAT(server.Requests("AI762"), testing::SizeIs(1));
  EXPECT_EQ(server.LastRequest("AI762").Value("data_type"), "latest");
  EXPECT_EQ(server.LastRequest("AI762").Value("page"), "0");

  // A short drag that stays within the top reloads nothing; a pull well past it does.
  server.ClearLog();
  app->Drag("Video_List", {0, -60}, 20);
  app->WaitForIdle();
  EXPECT_EQ(server.Count("AI762"), 0);
  app->Drag("Video_List", {0, -700}, 30);
  app->WaitUntil([&] { return server.Count("AI762") == 1; }, 10);
  EXPECT_EQ(server.LastRequest("AI762").Value("page"), "0");
  app->WaitForText("#골목 끝 노을 #산책");
}

// A sound chosen during the preview starts over from its beginning each time the looping video does.
TEST_F(VideoMakerPost, AChosenSoundStartsOverWithTheLoopingPreview) {
  StartAtHome();
  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Choose(kCityLightsTitle);
  const auto background = UIMakeVideo_popupSelectSnd::BackgroundSource();
  const auto player = Preview()->VideoPlayer();
  ASSERT_TRUE(app->WaitInRealTime([&] { return background->IsPlaying(); }, 30));
  float last = player->GetCurrentTimeMs();
  double playheadAtLoop = -1;
  ASSERT_TRUE(app->WaitInRealTime(
      [&] {
        const float now = player->GetCurrentTimeMs();
        if (now + 1000 < last) playheadAtLoop = background->Playhead();
        last = now;
        return playheadAtLoop >= 0;
      },
      10));
  EXPECT_LT(playheadAtLoop, 0.1) << "from its beginning, in the frame the video starts over";
}

// A sound previewed and left by the back key never takes the chosen one's place; leaving at once by the exit button,
// or choosing the chosen row again, drops the choice.
TEST_F(VideoMakerPost, APreviewedSoundNeverTakesTheChosenOnesPlace) {
  StartAtHome();
  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Choose(kCityLightsTitle);
  const Bytes chosen = Sounds()->ChosenSoundBytes();
  ASSERT_FALSE(chosen.empty());

  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Preview(kRainyCafeTitle);
  // The previewed row, bound again, keeps its selected colour at once rather than blending in from the normal one.
  const auto marked = SoundRow(kRainyCafeTitle);
  app->WaitUntil([&] { return marked->Get("blend").AsFloat() == 1; }, 5);
  Sounds()->Object()->Find<QuarnoViewListUGUI>("sndList")->Refresh();
  app->Step(1);
  EXPECT_EQ(marked->Get("blend").AsFloat(), 1);
  app->Back();
  app->Wait(0.3);
  EXPECT_FALSE(Sounds()->IsLaunched());
  EXPECT_EQ(TitleOfChoice(), kCityLightsTitle);
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::i_selectedSndIDX(), kCityLights);
  EXPECT_EQ(Sounds()->ChosenSoundBytes(), chosen);
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::BackgroundSource()->Clip()->Length(),
            AudioClip::Decode(chosen)->Length());  // the preview plays the chosen sound again

  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Preview(kCityLightsTitle);
  app->Tap(SoundRow(kCityLightsTitle)->Find("btn_sndChkIcon"));
  app->Wait(0.3);
  EXPECT_FALSE(Sounds()->IsSelectedBGSnd());
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::i_selectedSndIDX(), -1);
  EXPECT_TRUE(Sounds()->ChosenSoundBytes().empty());

  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Choose(kCityLightsTitle);
  ASSERT_TRUE(Sounds()->IsSelectedBGSnd());
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  SoundRow(kCityLightsTitle);
  app->Shot("video_maker_sounds");
  app->Tap("popup_selectSnd/btn_exit");
  app->Wait(0.3);
  EXPECT_FALSE(Sounds()->IsSelectedBGSnd());
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::i_selectedSndIDX(), -1);
  EXPECT_EQ(Sounds()->Object()->Find<Text>("label_selectedAlbum")->Value(), UIMakeVideo_popupSelectSnd::kNoChoiceTitle);
}

// An imported video plays and goes up within its trim window, and its thumbnail is the frame at the window's start:
// red for the first two seconds, blue after.
TEST_F(VideoMakerPost, AnImportGoesUpAsItsTrimWindowWithTheThumbnailAtItsStart) {
  clips.Make("imported.mp4",
             "-f lavfi -i color=c=red:s=540x960:r=30:d=2 -f lavfi -i color=c=blue:s=540x960:r=30:d=8 "
             "-f lavfi -i sine=frequency=500:duration=10 -filter_complex '[0:v][1:v]concat=n=2:v=1:a=0[v]' "
             "-map '[v]' -map 2:a -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest");
  StartAtHome();
  const auto maker = OpenImportPreview("imported.mp4", 2.5f, 7.5f, 10);
  const auto player = Preview()->VideoPlayer();
  EXPECT_TRUE(app->WaitInRealTime([&] { return player->GetCurrentTimeMs() > 3000; }, 60));  // sought into the window
  EXPECT_EQ(Preview()->GetVideoDuration(), 10);

  // An import has a sound of its own, which the volume popup turns down at once; no track is chosen to turn.
  app->Tap("btn_adjestVolume");
  app->WaitForIdle();
  const auto volumes = maker->popup_volumeControl->Object();
  EXPECT_FALSE(volumes->Find("slider_sndTrack")->GetComponent<Slider>()->Interactable());
  volumes->Find("slider_originalSnd")->GetComponent<Slider>()->SetValue(0.3f);
  EXPECT_DOUBLE_EQ(player->Player()->Volume(), 0.3f);
  app->Tap("popup_volumeControl/btn_exit");
  app->WaitForIdle();

  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  const auto panel = maker->panel_uploadVideo.As<UIMakeVideo_upload>();
  EXPECT_TRUE(app->WaitInRealTime([&] { return panel->HasThumbnail(); }, 30));
  app->Type("input_hashNContent", "#산책 가져온 영상");
  app->Tap("btn_upload");
  app->WaitForText("정상적으로 등록 되었습니다 !", 90);
  const SeenRequest upload = server.LastRequest("AI699");
  EXPECT_EQ(upload.Value("sound_id"), "-1");
  EXPECT_EQ(std::stoi(upload.Value("width")) % 2, 0);
  Confirm("정상적으로 등록 되었습니다 !");

  const Json video = server.State("/videos/0");
  const Streams streams = Probe(server.Url() + "/contents/live/videos/" + video["clip"].AsString() + ".mp4");
  EXPECT_NEAR(streams.seconds, 5, 0.1);
  const std::string thumbUrl = server.Url() + "/clips/" + video["clip"].AsString() + ".jpg";
  const auto png = RunProgram({"ffmpeg", "-v", "error", "-nostdin", "-i", thumbUrl, "-vf", "scale=1:1", "-f",
                               "rawvideo", "-pix_fmt", "rgb24", "-"});
  ASSERT_TRUE(png && png->size() == 3);
  EXPECT_LT(static_cast<uint8_t>((*png)[0]), 80);   // little red
  EXPECT_GT(static_cast<uint8_t>((*png)[2]), 160);  // mostly blue
}

// An imported preview plays its trim window alone, from its start again each time it passes its end, and going back
// from it makes the maker a camera session again.
TEST_F(VideoMakerPost, AnImportedPreviewLoopsInsideItsWindowAndGoingBackLeavesTheImport) {
  clips.Make("window.mp4", "-f lavfi -i testsrc2=size=540x960:rate=30:duration=6 -c:v libx264 -pix_fmt yuv420p");
  StartAtHome();
  const auto maker = OpenImportPreview("window.mp4", 1, 3, 6);
  const auto player = Preview()->VideoPlayer();
  ASSERT_TRUE(app->WaitInRealTime([&] { return player->GetCurrentTimeMs() > 2500; }, 60));
  float latest = 0;
  float backAt = -1;
  ASSERT_TRUE(app->WaitInRealTime(
      [&] {
        const float now = player->GetCurrentTimeMs();
        latest = std::max(latest, now);
        if (now < 2000) backAt = now;
        return backAt >= 0;
      },
      10));
  EXPECT_LT(latest, 3500) << "no further than the window's end, but for the seek";
  EXPECT_GE(backAt, 950) << "back to the window's start, not the video's";

  app->Tap("panel_viewRecordVideo/btn_prev");
  app->WaitUntil([&] { return maker->currentState() == State::RECORD_VIDEO; }, 5);
  EXPECT_EQ(UIMakeVideo::makeVideoType(), UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE);
}

// In a hashtag challenge an imported clip's preview shows the challenge mark, playing its frames.
TEST_F(VideoMakerPost, AChallengeImportShowsItsMarkPlayingOverThePreview) {
  StartAtHome();
  const auto seconds = static_cast<float>(kClipSeconds);
  OpenImportPreview("recorded.mp4", 0, seconds, seconds, "노을");
  const auto mark = SceneObject::FindAnywhere("ani_challengeMark");
  ASSERT_TRUE(mark);
  EXPECT_TRUE(mark->ActiveInHierarchy());
  const auto frames = mark->GetComponent<AnimationGif>();
  ASSERT_TRUE(frames);
  app->WaitUntil([&] { return frames->ShownFrame() == 1; }, 5);
}

// A player quicker than the preview's first frame still sends the video's own size, fitted to the box: the import
// popup's player read it.
TEST_F(VideoMakerPost, AnImportSentBeforeThePreviewShowsAFrameKeepsItsSize) {
  StartAtHome();
  const auto maker = UIMakeVideo::GetInstance();
  maker->LaunchPanel(true);
  app->Step(2);
  const auto imported = maker->popup_importMedia->Object()->AddComponent<ImportedForTest>();
  imported->path = "landscape.mp4";
  imported->end = 5;
  imported->total = 5;
  imported->size = {960, 540};
  maker->popup_importMedia = imported;
  UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::IMPORT_MEDIA);
  const auto info = maker->panel_uploadVideo.As<UIMakeVideo_upload>()->GetEncodingInfo();
  EXPECT_EQ(info.i_sizeW, UIMakeVideo_recordVideo::i_makeVideoW());
  EXPECT_EQ(info.i_sizeH % 2, 0);
  EXPECT_NEAR(info.i_sizeH, info.i_sizeW * 540 / 960, 1);
}

// A list whose sounds are not a list has none to show, and says so once: the list is asked for once per maker.
TEST_F(VideoMakerPost, ASoundListThatIsNoListShowsNoSoundsAndIsNotAskedForAgain) {
  StartAtHome();
  OpenPreview();
  server.PatchReply("AI743", R"({"sounds": "none"})");
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  app->WaitForText(UIMakeVideo_popupSelectSnd::kEmptyListNotice);
  app->Tap("확인");
  app->Back();
  app->WaitUntil([] { return !Sounds()->IsLaunched(); }, 5);

  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  app->WaitForIdle();
  EXPECT_TRUE(Sounds()->IsLaunched());
  EXPECT_EQ(Sounds()->RowCount(), 0);
  EXPECT_FALSE(app->SeesText(UIMakeVideo_popupSelectSnd::kEmptyListNotice));
  EXPECT_EQ(server.Count("AI743"), 1);
}

// A popup whose template lost a part tells the fault in a notice, at the preview and at the header alike, and the
// choice is made all the same.
TEST_F(VideoMakerPost, AFaultWhilePreviewingOrShowingTheChoiceIsToldInANotice) {
  StartAtHome();
  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  const auto row = SoundRow(kCityLightsTitle);
  Sounds()->Object()->Find("img_loadProgressIcon")->Destroy();
  app->Step(1);
  app->Tap(row);
  app->WaitForText("Used a null or destroyed");
  app->Tap("확인");
  app->WaitUntil([this] { return !app->SeesText("Used a null or destroyed"); }, 5);

  Sounds()->Object()->Find("label_selectedAlbum")->Destroy();
  app->Step(1);
  app->Tap(row->Find("btn_sndChkIcon"));
  app->WaitForText("Used a null or destroyed");
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::i_selectedSndIDX(), kCityLights);
}

// A double tap on a row chooses it and closes the popup at once; its MP3, still on its way, arrives all the same and
// becomes the chosen sound.
TEST_F(VideoMakerPost, ADoubleTapChoosesTheRowAndItsSoundArrivesAfterThePopupCloses) {
  StartAtHome();
  OpenPreview();
  server.Delay("/sounds/", 4000);
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  const auto row = SoundRow(kCityLightsTitle);
  app->Tap(row);
  app->Tap(row);
  app->WaitUntil([] { return !Sounds()->IsLaunched(); }, 5);
  EXPECT_EQ(UIMakeVideo_popupSelectSnd::i_selectedSndIDX(), kCityLights);
  EXPECT_TRUE(Sounds()->ChosenSoundBytes().empty());  // not here yet

  app->WaitUntil([] { return !Sounds()->ChosenSoundBytes().empty(); }, 30);
  EXPECT_TRUE(app->WaitInRealTime([] { return UIMakeVideo_popupSelectSnd::BackgroundSource()->IsPlaying(); }, 30));
  EXPECT_EQ(server.Count("/sounds/"), 1);
}

// Tapping the row whose sound is loaded plays it again from its start, without downloading it again.
TEST_F(VideoMakerPost, TheLoadedSoundPlaysAgainWithoutASecondDownload) {
  StartAtHome();
  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Preview(kCityLightsTitle);
  const auto background = UIMakeVideo_popupSelectSnd::BackgroundSource();
  app->WaitUntil([&] { return background->Playhead() > 1; }, 10);
  app->Tap(SoundRow(kCityLightsTitle));
  EXPECT_LT(background->Playhead(), 0.5);
  EXPECT_TRUE(background->IsPlaying());
  EXPECT_FALSE(Sounds()->IsDownloading(Sounds()->GetSelectedPrevSndIndex()));
  EXPECT_EQ(server.Count("/sounds/"), 1);
}

// A web page in place of an MP3 is no sound: it is neither kept nor merged, and the next tap asks for the MP3 again.
TEST_F(VideoMakerPost, AnErrorPageInPlaceOfASoundIsAskedForAgain) {
  StartAtHome();
  OpenPreview();
  server.Fault("/sounds/", "html");
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  app->Tap(SoundRow(kRainyCafeTitle));
  app->WaitForText(UIMakeVideo_popupSelectSnd::kBadClipNotice);
  app->Tap("확인");
  app->Tap(SoundRow(kRainyCafeTitle)->Find("btn_sndChkIcon"));
  app->Wait(0.3);
  EXPECT_TRUE(Sounds()->ChosenSoundBytes().empty());

  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  Preview(kRainyCafeTitle);
  EXPECT_EQ(server.Count("/sounds/"), 2);
  EXPECT_FALSE(Sounds()->ChosenSoundBytes().empty());  // the chosen row's MP3, now that it came
  EXPECT_EQ(TitleOfChoice(), kRainyCafeTitle);
}

// A sound whose MP3 does not come can be chosen, but the clip does not go up silent under its id.
TEST_F(VideoMakerPost, AChosenSoundThatNeverArrivedIsNotUploadedUnderItsName) {
  StartAtHome();
  OpenPreview();
  server.Fault("/sounds/", "status", Sandbox::kAlways);
  app->Tap("panel_viewRecordVideo/btn_selectSnd");
  app->Tap(SoundRow(kCityLightsTitle));
  // A refusal by the server is a sound that could not be loaded, told in the player's words.
  app->WaitForText(UIMakeVideo_popupSelectSnd::kBadClipNotice);
  app->Tap("확인");
  app->Tap(SoundRow(kCityLightsTitle)->Find("btn_sndChkIcon"));
  app->Wait(0.3);
  ASSERT_TRUE(Sounds()->IsSelectedBGSnd());
  EXPECT_TRUE(Sounds()->ChosenSoundBytes().empty());

  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();
  app->Type("input_hashNContent", "#산책");
  app->Tap("btn_upload");
  app->WaitForText(UIMakeVideo_popupSelectSnd::kBadClipNotice);
  EXPECT_EQ(server.Count("AI699"), 0);
}

// The panel's buttons: the hashtag button appends " #", each switch turns its word and mark and what goes on the wire,
// the offers not made say so, and leaving asks first; a long memo that begins with a space and a hashtag goes whole and
// as typed.
TEST_F(VideoMakerPost, TheUploadPanelsSwitchesAndButtonsReachTheRequest) {
  StartAtHome();
  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();
  const auto panel = UIMakeVideo::Existing()->panel_uploadVideo->Object();
  const auto word = [&](const char* name) { return panel->Find<Text>(name)->Value(); };
  EXPECT_EQ(word("label_sharedDisp"), "공개");
  EXPECT_EQ(word("label_permitDisp"), "허용");

  app->Tap("btn_hashTag");
  EXPECT_EQ(panel->Find<InputField>("input_hashNContent")->Text(), " #");
  app->Tap("btn_shared");
  app->Tap("btn_permit");
  EXPECT_EQ(word("label_sharedDisp"), "비공개");
  EXPECT_EQ(word("label_permitDisp"), "비허용");
  EXPECT_FALSE(panel->Find("img_sharedMark")->ActiveSelf());
  EXPECT_FALSE(panel->Find("img_permitMark")->ActiveSelf());

  app->Tap("btn_sameTemp");
  app->WaitForText(UIMakeVideo_upload::kNotOffered);
  app->Tap("확인");
  app->Tap("btn_close");
  app->WaitForText(UIMakeVideo_upload::kLeave);
  app->Tap("아니오");
  app->WaitForIdle();
  EXPECT_TRUE(UIMakeVideo::IsActive());

  std::string memo = " #산책";
  while (memo.size() < 1500) memo += " 골목 끝에서 만난 노을";
  app->Type("input_hashNContent", memo);
  app->Tap("btn_upload");
  app->WaitForText(UIMakeVideo_upload::kDone, 90);
  const SeenRequest upload = server.LastRequest("AI699");
  EXPECT_EQ(upload.Value("memo"), memo);
  EXPECT_EQ(upload.Value("secret_flag"), "Y");
  EXPECT_EQ(upload.Value("comment_flag"), "N");
  EXPECT_EQ(upload.Value("sound_id"), "-1");
}

// A clip the encoder cannot read fails before anything is sent: the reason shows, and upload can be pressed again.
TEST_F(VideoMakerPost, AnEncodeThatFailsSendsNothingAndLeavesTheUploadToPressAgain) {
  StartAtHome();
  const auto maker = OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();
  Files::Remove(UIMakeVideo_recordVideo::GetRecordVideoFilePath());
  app->Type("input_hashNContent", "#산책");
  app->Tap("btn_upload");
  app->WaitForText("영상 인코딩을 정상적으로 하지 못했습니다, 다시 시도해주세요", 90);
  EXPECT_EQ(server.Count("AI699"), 0);
  EXPECT_TRUE(maker->panel_uploadVideo->Object()->Child<Button>("btn_upload")->Interactable());
}

// A refused upload shows the server's reason in its failure box; a login taken over elsewhere, in whatever letter case,
// keeps the clip in the gallery and then logs out to the splash scene.
TEST_F(VideoMakerPost, AnUploadRefusedForALoginElsewhereSaysWhyKeepsTheClipAndLogsOut) {
  StartAtHome();
  OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();
  app->Type("input_hashNContent", "#산책");
  const std::string album = Files::Combine(Use<DataFolders>().persistent, "Gallery/Quillvane_tempVideo");
  const size_t kept = Files::Exists(album) ? Files::List(album).size() : 0;
  server.Refuse("AI699", "Login_Changing", "다른 기기에서 로그인 되었습니다.");
  app->Tap("btn_upload");
  app->WaitForText("다른 기기에서 로그인 되었습니다.", 90);
  EXPECT_TRUE(app->SeesText("영상 업로드 실패했습니다 !"));
  app->Tap("OK");
  app->WaitUntil([] { return Scenes::CurrentName() == "SplashScene_new"; });
  EXPECT_EQ(Files::List(album).size(), kept + 1);
}

// A memo must begin with a hashtag; an upload whose connection breaks off halfway says so, keeps the clip for the
// gallery, leaves no video on the server and no work file behind, and can be sent again.
TEST_F(VideoMakerPost, AnUploadThatBreaksOffHalfwayLeavesAWayOnAndNothingHalfDone) {
  StartAtHome();
  const auto maker = OpenPreview();
  app->Tap("panel_viewRecordVideo/btn_next");
  app->WaitFor("input_hashNContent");
  app->WaitForIdle();
  app->Type("input_hashNContent", "골목 #몬스터");
  app->Tap("btn_upload");
  app->WaitForText("해시 태그 맨 앞에 '#' 을 입력해주세요.");
  app->Tap("예");  // the memo takes the focus again
  EXPECT_EQ(server.Count("AI699"), 0);

  const int videos = static_cast<int>(server.State("/videos").Items().size());
  server.Fault("AI699", "drop");
  app->Type("input_hashNContent", " #몬스터 다시 한 번");
  app->Tap("btn_upload");
  app->WaitForText("영상 업로드 실패했습니다 !", 90);
  app->Wait(0.5);
  app->Shot("video_maker_upload_failed");
  EXPECT_EQ(static_cast<int>(server.State("/videos").Items().size()), videos);
  const std::string folder = UIMakeVideo_recordVideo::GetRecordVideoFileDirectoryPath();
  for (const Files::Entry& entry : Files::List(folder)) {
    EXPECT_EQ(entry.name.find("_encodeVideo"), std::string::npos) << entry.name;
    EXPECT_EQ(entry.name.find("imsiTemp"), std::string::npos) << entry.name;
  }
  app->Tap("OK");
  app->WaitForIdle();
  EXPECT_FALSE(Files::List(Files::Combine(Use<DataFolders>().persistent, "Gallery/Quillvane_tempVideo")).empty());

  app->Tap("btn_upload");
  app->WaitForText("정상적으로 등록 되었습니다 !", 90);
  Confirm("정상적으로 등록 되었습니다 !");
  EXPECT_EQ(static_cast<int>(server.State("/videos").Items().size()), videos + 1);
  EXPECT_EQ(server.State("/videos/0")["memo"].AsString(), " #몬스터 다시 한 번");
}

// The back key leaves the maker while its upload is still on the way: the upload's loading indicator goes with it,
// rather than dimming the screen the member is back on for good.
TEST_F(VideoMakerPost, LeavingTheMakerWhileItsUploadIsOnTheWayTakesTheLoadingIndicatorAlong) {
  OpenUploadWithMemo("#산책");
  server.Fault("AI699", "delay", 1, Json::Object({{"ms", 10'000}}));
  app->Tap("btn_upload");
  app->WaitForText(UIMakeVideo_upload::kSending, 90);
  app->Back();
  app->WaitUntil([] { return !UIMakeVideo::Existing(); });
  app->WaitForIdle();
  EXPECT_FALSE(app->SeesText(UIMakeVideo_upload::kSending));
}

}  // namespace
}  // namespace Trovi
