/*
 * Checks the developer panel of the video maker, from the encode command it builds to its buttons
 * in the running app. The command tests call the builder directly and read back either a command
 * or the reason for refusing. The app tests first turn on the developer setting, without which the
 * panel removes itself, then place it on a canvas or open it with the maker, and press its
 * buttons. Their results are read from the log, the files, the message boxes and the panel's own
 * text fields.
 */
#include <gmock/gmock.h>

#include "engine/base/per_run.h"
#include "engine/ui/input_field.h"
#include "feed/tests/real_time.h"
#include "platform/files.h"
#include "platform/settings.h"
#include "support/app/app_test.h"
#include "support/probe_file.h"
#include "support/test_clips.h"
#include "video_maker/debug/ui_make_video_debug_panel.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using testing::Contains;
using testing::HasSubstr;
using Panel = UIMakeVideo_debugPanel;

// Fixes the 540 x 946 frame, the bitrate and an output path with a blank, so a test varies just
// the source, its size, the length and the music. An empty result means refused, with the reason
// in problem.
std::string Command(const std::string& album, Vector2 size, float seconds, const std::string& music,
                    std::string& problem) {
  return Panel::BuildEncodeCommand(album, size, {540, 946}, seconds, "2000k", music, "/out/make video.mp4", problem);
}

TEST(DebugPanelCommand, FitsTheOutputWithEvenSidesAndKeepsEachPathOneArgument) {
  platform::TestClips clips;
  clips.Write("album it's.mp4", "x");
  std::string problem;
  const std::string command = Command(clips / "album it's.mp4", {1280, 720}, 12, "", problem);
  // The width sets the scale, as 540 / 1280 is smaller than 946 / 720: the height becomes 720 *
  // 540 / 1280 = 303.75, and the result must be even.
  EXPECT_THAT(command, HasSubstr("-vf scale=540:304")) << "303.75 is floored to 303, which is odd";
  EXPECT_THAT(command, HasSubstr("-ss 00:00:00 -t 00:00:12"));
  const auto arguments = FFmpegCommands::DirectInput(command);
  // Index 0 is the -i flag, so index 1 is the source path, with its blank and apostrophe intact
  // and no quotes left around it.
  EXPECT_EQ(arguments.at(1), clips / "album it's.mp4");
  EXPECT_EQ(arguments.back(), "/out/make video.mp4");

  EXPECT_THAT(Command(clips / "album it's.mp4", {1280, 720}, 0.4f, "/a/bg audio.mp3", problem),
              HasSubstr("-i \"/a/bg audio.mp3\" -ss 00:00:00 -t 00:00:00.400 -map 0:v -map 1:a"))
      << "a length under a second keeps its fraction";

  // Each row spoils one input: no path, a path with no file, a zero size, a zero length.
  const struct {
    std::string album;
    Vector2 size;
    float seconds;
    const char* problem;
  } refused[] = {{"", {1280, 720}, 12, "앨범 파일을 선택하세요 !"},
                 {clips / "gone.mp4", {1280, 720}, 12, "앨범 파일을 선택하세요 !"},
                 {clips / "album it's.mp4", {}, 12, "영상을 플레이 하고 사이즈를 받아오세요 "},
                 {clips / "album it's.mp4", {1280, 720}, 0, "인코딩할 길이를 입력하세요 !"}};
  for (const auto& c : refused) {
    // Emptied for each row, so that a message left from the row before cannot pass for this one's.
    problem.clear();
    EXPECT_EQ(Command(c.album, c.size, c.seconds, "", problem), "");
    EXPECT_EQ(problem, c.problem);
  }
}

class DebugPanel : public AppTest {
 protected:
  void Allow() { Use<Settings>().SetInt(Panel::kDeveloperSetting, 1); }
  // Gives null when the panel has removed itself, which the two steps leave time for. With open
  // set, the body is switched on directly, without the finger gesture.
  Ref<Panel> Place(bool open = true) {
    const Ref<SceneObject> canvas = app->Show("Canvas { sortingOrder: 30 }");
    const Ref<SceneObject> placed = SceneObject::Instantiate(Panel::kTemplate, canvas);
    app->Step(2);
    const Ref<Panel> panel = placed ? placed->GetComponent<Panel>() : nullptr;
    if (panel && open) panel->Child("obj_content")->SetActive(true);
    return panel;
  }
  void Press(const char* button) {
    // A button further down the list has to be scrolled into view before it can be tapped.
    app->ScrollTo("debugScroll", button);
    app->Tap(button);
  }
};

// The maker's template places it, and so may any other; without the setting it removes itself from each.
TEST_F(DebugPanel, IsNowhereWithoutTheDeveloperSetting) {
  EXPECT_FALSE(Place());
  const auto maker = UIMakeVideo::GetInstance();
  maker->LaunchPanel(true);
  app->Step(2);
  EXPECT_FALSE(maker->Object()->Find("obj_content"));
}

TEST_F(DebugPanel, TwoFingersFarApartTappedTwiceShowAndHideItsBody) {
  Allow();
  const auto body = Place(false)->Child("obj_content");
  // One step for each event, so that a press and its release fall in different frames.
  const auto hold = [&](Input::Button button, Vector2 at, bool held) {
    Input::PostPointer(button, at, held);
    app->Step();
  };
  const auto doubleTap = [&](Vector2 at) {
    for (int tap = 0; tap < 2; ++tap) {
      hold(Input::Button::Primary, at, true);
      hold(Input::Button::Primary, at, false);
    }
  };
  doubleTap({225, 850});
  EXPECT_FALSE(body->ActiveSelf()) << "one finger alone";
  // This finger stays down for the rest of the test. The taps at y 250 are 190 away from it and do
  // not count; those at y 850 are 790 away and do.
  hold(Input::Button::Secondary, {225, 60}, true);
  doubleTap({225, 250});
  EXPECT_FALSE(body->ActiveSelf()) << "the fingers too near";
  for (int tap = 0; tap < 2; ++tap) {
    hold(Input::Button::Primary, {225, 850}, true);
    hold(Input::Button::Primary, {225, 850}, false);
    app->Wait(0.5);
  }
  EXPECT_FALSE(body->ActiveSelf()) << "the taps too slow";
  // Lets the slow taps lapse, so that the last of them does not pair with the first tap of the
  // next try. The pause before the closing double tap does the same.
  app->Wait(1.5);
  doubleTap({225, 850});
  EXPECT_TRUE(body->ActiveSelf());
  app->Wait(1.5);
  doubleTap({225, 850});
  EXPECT_FALSE(body->ActiveSelf());
}

TEST_F(DebugPanel, OpensWithTheMakerWhenAllowedAndRunsATypedCommandWithoutAShell) {
  Allow();
  const auto maker = UIMakeVideo::GetInstance();
  maker->LaunchPanel(true);
  app->Step(2);
  ASSERT_TRUE(maker->Object()->Find("obj_content"));

  platform::TestClips clips;
  clips.Make("album.mp4", "-f lavfi -i testsrc2=size=180x320:rate=30:duration=3 -c:v libx264 -pix_fmt yuv420p");
  // The name holds blanks and a semicolon; finding the file under exactly this name shows that the
  // quoted path reached FFmpeg as one argument.
  const std::string out = Files::Combine(Use<DataFolders>().cache, "by hand; rm -rf x.mp4");
  maker->Object()->Find("obj_content")->SetActive(true);
  app->Type("input_command",
            "-i \"" + clips / "album.mp4" + "\" -t 1.5 -c:v libx264 -pix_fmt yuv420p -y \"" + out + "\"");
  Press("btn_execCommand");
  // FFmpeg creates its output before it has finished writing, so the file's existence alone would
  // let the probe read half a clip.
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return Files::Exists(out) && !FFmpegCommandWrapper::instance()->IsRunning(); }, 30));
  EXPECT_NEAR(platform::ProbeFile(out).seconds, 1.5, 0.1);
  EXPECT_TRUE(app->Logged("b_success:True"));
}

// The server keeps the signed-in member's own text.
TEST_F(DebugPanel, SwapsCommandTextsWithTheTestServerAndNeverRunsWhatComes) {
  SignIn();
  Allow();
  Use<Settings>().SetString(Panel::kServerSetting, server.Url());
  const auto command = Place()->Child<InputField>("input_command");
  app->Type("input_command", "-i \"/a b/it's.mp4\" -y /tmp/x.mp4");
  Press("btn_uploadText");
  app->WaitForIdle();
  // Emptied first, so the text found after the download can only have come from the server.
  command->SetText("");
  Press("btn_downloadText");
  app->WaitForIdle();
  EXPECT_EQ(command->Text(), "-i \"/a b/it's.mp4\" -y /tmp/x.mp4");
  // A command that has run logs this text, as the typed command's test shows, so its absence means
  // the downloaded text was just put in the field.
  EXPECT_FALSE(app->Logged("b_success:"));

  // An address that the server does not answer: its error in a message box, and the command text as it was.
  Use<Settings>().SetString(Panel::kServerSetting, server.Url() + "/nowhere");
  Press("btn_downloadText");
  ASSERT_TRUE(PlayUntil(
      *app, [&] { return app->SeesText("HTTP 404"); }, 5));
  EXPECT_EQ(command->Text(), "-i \"/a b/it's.mp4\" -y /tmp/x.mp4");
}

// A cancelled pick keeps the video picked before, which the copy puts in the maker's own video's place.
TEST_F(DebugPanel, PicksAGalleryVideoAndCopiesItOverTheMakersOwn) {
  Allow();
  Place();
  const std::string album = Files::Combine(phone.DataFolder(), "album.mp4");
  Files::Write(album, ToBytes("clip"));
  phone.gallery->choice = album;
  Press("btn_viewAlbumFileURL");
  app->WaitForIdle();
  EXPECT_TRUE(app->Logged("Permission result: Granted"));
  // An empty choice stands for a pick that the user cancelled.
  phone.gallery->choice = "";
  Press("btn_viewAlbumFileURL");
  app->WaitForIdle();
  Press("btn_copyFile");
  EXPECT_EQ(Files::ReadText(UIMakeVideo_recordVideo::GetRecordVideoFilePath()), "clip");
}

TEST_F(DebugPanel, SaysWhatIsMissingBeforeTouchingAFile) {
  Allow();
  Place();
  // A thumbnail that cannot be read shows the file layer's own words.
  std::string unread;
  // Takes the expected words from a real failed read, so the test does not repeat the system's
  // text.
  try {
    Files::Read(UIMakeVideo_recordVideo::GetThumbnailFilePath());
  } catch (const FileError& error) {
    unread = error.what();
  }
  // Stops here if the thumbnail could be read after all, as there would then be no message to look
  // for.
  ASSERT_FALSE(unread.empty());
  const std::pair<const char*, std::string> missing[] = {{"btn_audioEncode", "앨범 파일을 선택하세요 !"},
                                                         {"btn_copyFile", "앨범을 먼저 선택하세요 !"},
                                                         {"btn_deleteMainVideo", "메인 영상이 없습니다"},
                                                         {"btn_playVideo", "재생 가능한 파일이 없습니다 !"},
                                                         {"img_load", unread}};
  for (const auto& [button, message] : missing) {
    Press(button);
    ASSERT_TRUE(PlayUntil(
        *app, [&] { return app->SeesText(message); }, 5))
        << button;
    // The box must accept a tap before it is closed, and be gone before the next round, or it
    // would still cover the next button.
    ASSERT_TRUE(PlayUntil(
        *app, [&] { return app->CanTap("btn_ok"); }, 5))
        << button;
    app->Tap("btn_ok");
    app->WaitUntilGone("btn_ok");
  }
  Press("btn_viewRecordVideoURL");
  app->ScrollTo("debugScroll", "input_status");
  EXPECT_EQ(app->TextOf("input_status"), UIMakeVideo_recordVideo::GetRecordVideoFilePath() + "\nexists:False");
}

}  // namespace
}  // namespace Trovi
