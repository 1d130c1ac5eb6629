#include <filesystem>

#include <gmock/gmock.h>

#include "core/popup/notices.h"
#include "core/popup/popup_list_manager.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "core/tests/frame_test.h"
#include "engine/scene/audio.h"
#include "engine/scene/resources.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "net/links.h"
#include "platform/ffmpeg_runner.h"
#include "platform/files.h"
#include "platform/map/map_view.h"
#include "support/temp_folder.h"
#include "video_maker/permission/ui_make_video_permission_panel.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_camera_picture.h"
#include "video_maker/shell/maker_notice.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/shell/popup_base.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/tests/maker_needs.h"
#include "video_maker/upload/ui_make_video_upload.h"

namespace Trovi {
namespace {

using testing::ElementsAre;
using State = UIMakeVideo::SCENE_STATE;
using Type = UIMakeVideo::MAKE_VIDEO_TYPE;
using Answer = platform::Permissions::Answer;

// Counts the events it hears.
struct HeardEvents : Component {
  void Heard() { ++count; }
  int count = 0;
};

class MakerShellTest : public FrameTest {
 protected:
  MakerShellTest() { RegisterMakerAndItsNeeds(); }

  Ref<UIMakeVideo> Open() {
    const auto maker = UIMakeVideo::GetInstance();
    maker->cb_changeActivePanel.Add(this, [this](State state) { states.push_back(state); });
    maker->LaunchPanel(true);
    driver.Step(2);
    return maker;
  }
  static bool CameraShows(const Ref<UIMakeVideo>& maker) { return maker->arCameraCTL->IsVisible(); }
  // Which of the permission panel's two buttons can be pressed.
  static void ExpectPressable(const Ref<UIMakeVideo>& maker, bool camera, bool microphone) {
    const auto panel = maker->panel_permission->Object();
    EXPECT_EQ(panel->Child<Button>("btn_cameraPermission")->Interactable(), camera);
    EXPECT_EQ(panel->Child<Button>("btn_microphonePermission")->Interactable(), microphone);
  }
  void TapPanel(const Ref<UIMakeVideo>& maker, std::string_view button) {
    driver.Tap(maker->panel_permission->Object()->Child(button));
    driver.Step(2);
  }

  std::vector<State> states;
};

TEST_F(MakerShellTest, OpensOnTheRecordPanelWhenAllowedAndTheBackKeyClosesItForGood) {
  const auto maker = Open();
  EXPECT_EQ(maker->Object()->Parent()->Name(), UIMakeVideo::kRootName);
  EXPECT_TRUE(maker->Object()->IsInside(UIPopupManager::Instance()->Object().Get()));
  EXPECT_THAT(states, ElementsAre(State::RECORD_VIDEO));
  EXPECT_EQ(maker->currentActivePanel(), maker->panel_recordVideo);
  EXPECT_FALSE(maker->panel_permission->Object()->ActiveSelf());
  EXPECT_TRUE(CameraShows(maker));
  EXPECT_EQ(UIMakeVideo::GetInstance(), maker);

  driver.Back();
  driver.Step();
  EXPECT_FALSE(maker->Object()->ActiveInHierarchy());
  EXPECT_TRUE(UIMakeVideo::IsActive());  // the network's notices stay away until it is gone
  driver.Wait(0.3);
  EXPECT_FALSE(UIMakeVideo::IsActive());
  EXPECT_FALSE(maker);
}

// The maker is raised above whatever was open when it came; its notices still draw above it, even one that takes the
// place of a notice left open beneath it.
TEST_F(MakerShellTest, TheMakersNoticesDrawAboveIt) {
  ShowNotice("열림");
  Open();
  EXPECT_FALSE(driver.CanTap("확인"));
  ShowMakerNotice("준비중입니다 !");
  EXPECT_TRUE(driver.CanTap("확인"));
}

// The record panel's notices and questions are the maker's too, drawn above it over a notice left open beneath it.
TEST_F(MakerShellTest, TheRecordPanelsNoticesDrawAboveTheMaker) {
  ShowNotice("열림");
  const auto maker = Open();
  driver.WaitUntil([&] { return maker->RecordPanel()->IsShown(); });
  driver.Tap("btn_cameraEffect");
  driver.WaitForText("준비 중 입니다");
  EXPECT_TRUE(driver.CanTap("확인"));
}

// The clip of a duet is merged after the back key may have closed the maker; its end then moves it on to no panel.
TEST_F(MakerShellTest, AJobEndingAfterTheMakerClosedMovesItNowhere) {
  const auto maker = Open();
  driver.Back();
  driver.Step();
  maker->GotoForwardPanel();
  driver.Step();
  EXPECT_EQ(maker->currentState(), State::RECORD_VIDEO);
  EXPECT_THAT(states, ElementsAre(State::RECORD_VIDEO));
}

// The mode outlives a maker: one opened from the home page after a duet is a duet beside the same partner. An import
// does not carry over, since its file went with its maker.
TEST_F(MakerShellTest, ANewMakerKeepsADuetButNotAnImport) {
  UIMakeVideo::MakeDuet("https://videos.example/partner.mp4");
  const auto duet = UIMakeVideo::Existing();
  ASSERT_TRUE(duet);
  driver.Step(2);
  EXPECT_TRUE(duet->IsDuetMode());
  duet->LetsParticipateHashtag("걷기");
  duet->LaunchPanel(false);
  driver.Wait(0.3);

  const auto next = Open();
  EXPECT_TRUE(next->IsDuetMode());
  EXPECT_EQ(UIMakeVideo::DuetVideoURL(), "https://videos.example/partner.mp4");
  EXPECT_EQ(next->participateType(), UIMakeVideo::PARTICIPATE_EVENT_TYPE::NORMAL);
  EXPECT_EQ(next->s_challengeHashtagName(), "");

  UIMakeVideo::ChangeMakeVideoType(Type::IMPORT_MEDIA);
  next->LaunchPanel(false);
  driver.Wait(0.3);
  EXPECT_TRUE(Open()->IsScreenCaptureType());
}

// Closed on the preview and opened again before its destruction, it stays, and starts over on the record panel alone.
TEST_F(MakerShellTest, AMakerOpenedAgainBeforeItsDestructionStays) {
  const auto maker = Open();
  maker->GotoForwardPanel();
  driver.Wait(1);
  maker->LaunchPanel(false);
  driver.Wait(0.1);
  maker->LaunchPanel(true);
  driver.Wait(0.3);
  ASSERT_TRUE(maker);
  EXPECT_TRUE(maker->Object()->ActiveInHierarchy());
  EXPECT_TRUE(UIMakeVideo::IsActive());
  driver.Wait(1);
  EXPECT_EQ(maker->currentActivePanel(), maker->panel_recordVideo);
  EXPECT_TRUE(maker->panel_recordVideo->Object()->ActiveSelf());
  EXPECT_FALSE(maker->panel_viewRecordVideo->Object()->ActiveSelf());
}

// Fully open, each popup dims what lies under it by its own f_bgAlpha, whatever colour its template gives the dim.
TEST_F(MakerShellTest, APopupsBackgroundOpensToItsOwnAlpha) {
  using Genre = UIMakeVideo::POPUP_GENRE;
  const auto maker = Open();
  const auto alphaOf = [](const Ref<SceneObject>& object) {
    const std::string argb = object->Get("color").AsString();  // #AARRGGBB
    return object->Opacity() * static_cast<float>(std::stoi(argb.substr(1, 2), nullptr, 16)) / 255;
  };
  // The import popup last: with no video picked it leaves a message box open.
  const std::pair<Genre, Ref<UIMakeVideo_popupBase>> popups[] = {{Genre::SELECT_SND, maker->popup_selectSnd},
                                                                 {Genre::VOLUME_CONTROL, maker->popup_volumeControl},
                                                                 {Genre::IMPORT_MEDIA, maker->popup_importMedia}};
  for (const auto& [genre, popup] : popups) {
    maker->LaunchPopup(genre);
    driver.Wait(0.6);
    EXPECT_NEAR(alphaOf(popup->Object()->Child("bg")), popup->f_bgAlpha, 0.01) << popup->Object()->Name();
    if (genre != Genre::IMPORT_MEDIA) popup->CloseLaunchPanel();
    driver.Step();
  }
}

TEST_F(MakerShellTest, PanelsSlideForwardAndBackAndRepeatsChangeNothing) {
  const auto maker = Open();
  maker->GotoPrevPanel();
  EXPECT_EQ(maker->currentState(), State::RECORD_VIDEO);

  maker->GotoForwardPanel();
  const auto preview = maker->panel_viewRecordVideo;
  EXPECT_EQ(maker->currentActivePanel(), preview);
  EXPECT_EQ(preview->Object()->LocalPosition().x, preview->InitPos().x);  // the preview shows in place
  EXPECT_TRUE(preview->IsShown());
  EXPECT_FALSE(CameraShows(maker));
  driver.Wait(1);
  EXPECT_NEAR(preview->Object()->LocalPosition().x, preview->InitPos().x, 0.5);
  EXPECT_FALSE(maker->panel_recordVideo->Object()->ActiveSelf());

  maker->ActivePanel(State::VIEW_RECORD_VIDEO, true);
  maker->GotoPrevPanel();
  EXPECT_LT(preview->Object()->LocalPosition().x, preview->InitPos().x + 1);
  driver.Wait(1);
  EXPECT_THAT(states, ElementsAre(State::RECORD_VIDEO, State::VIEW_RECORD_VIDEO, State::RECORD_VIDEO));
  EXPECT_EQ(maker->preActiveState(), State::VIEW_RECORD_VIDEO);
  EXPECT_FALSE(preview->Object()->ActiveSelf());
  EXPECT_FALSE(preview->IsShown());
  EXPECT_TRUE(CameraShows(maker));

  maker->ActivePanel(State::END_PANEL, true);
  maker->GotoForwardPanel();
  EXPECT_EQ(maker->currentState(), State::END_PANEL);
}

// One sound button serves both panels: the preview borrows the record panel's while it shows, and gives it back.
TEST_F(MakerShellTest, TheSoundButtonGoesWithTheShownPanel) {
  const auto maker = Open();
  const Ref<SceneObject> button = maker->panel_recordVideo->Object()->Child("btn_selectSnd");
  maker->GotoForwardPanel();
  EXPECT_EQ(maker->panel_viewRecordVideo->Object()->Child("btn_selectSnd"), button);
  EXPECT_TRUE(driver.Sees("panel_viewRecordVideo/btn_selectSnd"));
  maker->GotoPrevPanel();
  EXPECT_EQ(maker->panel_recordVideo->Object()->Child("btn_selectSnd"), button);
  EXPECT_TRUE(driver.Sees("panel_recordVideo/btn_selectSnd"));

  // A duet takes no sound of its own.
  driver.WaitUntil([&] { return !maker->panel_viewRecordVideo->Object()->ActiveSelf(); }, 2);
  UIMakeVideo::ChangeMakeVideoType(Type::RECORD_DUET);
  maker->GotoForwardPanel();
  EXPECT_FALSE(button->ActiveSelf());
}

// However the import popup closes, the camera picture comes back; the back key closes only the popup.
TEST_F(MakerShellTest, TheCameraPictureReturnsWhicheverWayTheImportPopupCloses) {
  const auto maker = Open();
  const auto import = maker->popup_importMedia;
  const auto closedByButton = maker->Object()->AddComponent<HeardEvents>();
  import->AddEventListener(UIMakeVideo_popupBase::S_CLOSE_MAKEVIDEO_POPUP_PANEL, closedByButton, &HeardEvents::Heard);

  maker->LaunchPopup(UIMakeVideo::POPUP_GENRE::IMPORT_MEDIA);
  driver.Wait(0.6);
  EXPECT_FALSE(CameraShows(maker));
  EXPECT_NEAR(import->Object()->LocalScale().x, 1, 0.01);
  // With no video picked the popup says so in a message box, which the first back key closes.
  driver.Back();
  driver.Step();
  driver.Back();
  driver.Step();
  EXPECT_FALSE(import->Object()->ActiveSelf());
  EXPECT_TRUE(CameraShows(maker));
  EXPECT_TRUE(maker->Object()->ActiveInHierarchy());
  EXPECT_EQ(closedByButton->count, 0);

  maker->LaunchPopup(UIMakeVideo::POPUP_GENRE::IMPORT_MEDIA);
  driver.Wait(0.6);
  driver.Tap("btn_ok");  // the message's button leaves as the exit button does
  EXPECT_TRUE(CameraShows(maker));
  EXPECT_EQ(closedByButton->count, 1);
  EXPECT_FALSE(PopupListManager::GetInstance()->ContainCloseCallback(
      {import.Get(), &UIMakeVideo_popupBase::ClosePopupPanelFromPopupListManager}));
}

// The record panel asks for the phone's storage as it first shows, without waiting for the answers, and asks for
// nothing already allowed. The album button asks again for what is missing, and a refusal offers the settings.
TEST_F(MakerShellTest, TheRecordPanelAsksForTheStorageItLacks) {
  using platform::Permissions;
  phone.permissions->answers[std::string(Permissions::kReadStorage)] = Answer::Denied;
  phone.permissions->answers[std::string(Permissions::kWriteStorage)] = Answer::Denied;
  const auto maker = Open();
  driver.Step(3);
  EXPECT_EQ(maker->currentState(), State::RECORD_VIDEO);
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kReadStorage)], 1);
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kWriteStorage)], 1);

  phone.permissions->answers.erase(std::string(Permissions::kReadStorage));
  driver.Wait(1);
  driver.Tap(maker->panel_recordVideo->Object()->Find("btn_myAlbum"));
  driver.Step(3);
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kWriteStorage)], 2);
  EXPECT_TRUE(driver.SeesText("준비 중 입니다"));
  EXPECT_FALSE(maker->popup_importMedia->IsLaunched());
  driver.Tap("No_Btn");

  phone.permissions->answers.clear();
  maker->LaunchPanel(false);
  driver.Wait(0.3);
  Open();
  driver.Step(3);
  EXPECT_EQ(phone.permissions->asked[std::string(Permissions::kReadStorage)], 1);
}

TEST_F(MakerShellTest, WithoutAPopupManagerNothingOpens) {
  DefineScene("Bare", "");
  driver.Template("Group {}", "scenes/Bare");
  Enter("Bare");
  EXPECT_FALSE(UIMakeVideo::GetInstance());
  EXPECT_FALSE(UIMakeVideo::IsActive());
  // The next scene that can show it says why.
  Enter("EmptyScene");
  driver.Step(2);
  EXPECT_TRUE(driver.SeesText("::Exception UIMakeVideo>GetInstance uipopupmanager is null !"));
  // Drawn where the maker's own notices are, above the video screens.
  const auto notice = SceneObject::FindAnywhere<UINoticePopUp>();
  const int order = notice->SortOrder();
  ShowMakerNotice("참고");
  driver.WaitForText("참고");
  EXPECT_EQ(order, notice->SortOrder());
}

TEST_F(MakerShellTest, ARefusedMicrophoneKeepsThePermissionPanelAndItsNextButtonShut) {
  phone.permissions->answers[std::string(platform::Permissions::kMicrophone)] = Answer::Denied;
  const auto maker = Open();
  driver.Step(3);
  EXPECT_THAT(states, ElementsAre(State::PERMISSION_CHECK));
  EXPECT_TRUE(CameraShows(maker));
  ExpectPressable(maker, false, true);

  driver.Wait(1);
  TapPanel(maker, "btn_next");
  EXPECT_EQ(maker->currentState(), State::PERMISSION_CHECK);
  EXPECT_TRUE(driver.SeesText(UIMakeVideo_permissionPanel::kRefusedNotice));
  driver.Tap("No_Btn");

  // Allowed in the phone's settings: coming back to the app finds it.
  phone.permissions->answers.clear();
  driver.Pause(1);
  driver.Step(2);
  EXPECT_THAT(states, ElementsAre(State::PERMISSION_CHECK, State::RECORD_VIDEO));
  EXPECT_EQ(phone.permissions->asked[std::string(platform::Permissions::kMicrophone)], 1);
  EXPECT_EQ(phone.permissions->asked.count(std::string(platform::Permissions::kCamera)), 0u);
}

// Both refused as the maker opens: the camera was asked first, and the panel offers a button for each.
TEST_F(MakerShellTest, ARefusalFromAButtonOffersThePhonesSettingsWhereBothCanBeAllowed) {
  using platform::Permissions;
  auto& asked = phone.permissions->asked;
  for (const auto name : {Permissions::kCamera, Permissions::kMicrophone}) {
    phone.permissions->answers[std::string(name)] = Answer::Denied;
  }
  phone.permissions->holds = true;
  const auto maker = Open();
  EXPECT_EQ(asked[std::string(Permissions::kCamera)], 1);
  EXPECT_EQ(asked.count(std::string(Permissions::kMicrophone)), 0u);  // not before the camera's answer
  phone.permissions->AnswerHeld();
  driver.Step(3);
  EXPECT_EQ(asked[std::string(Permissions::kMicrophone)], 1);
  EXPECT_THAT(states, ElementsAre(State::PERMISSION_CHECK));
  EXPECT_FALSE(CameraShows(maker));
  ExpectPressable(maker, true, true);

  driver.Wait(1);
  TapPanel(maker, "btn_cameraPermission");
  ASSERT_TRUE(driver.SeesText(UIMakeVideo_permissionPanel::kRefusedNotice));
  driver.Tap("No_Btn");
  driver.Step(2);
  EXPECT_EQ(phone.gallery->settingsOpened, 0);
  EXPECT_EQ(maker->currentState(), State::PERMISSION_CHECK);

  TapPanel(maker, "btn_microphonePermission");
  phone.permissions->answers.clear();  // allowed on the settings page that the yes opens
  driver.Tap("Yes_Btn");
  EXPECT_EQ(phone.gallery->settingsOpened, 1);
  driver.Wait(0.2);
  EXPECT_THAT(states, ElementsAre(State::PERMISSION_CHECK, State::RECORD_VIDEO));
}

// The camera is refused in its dialog, then allowed in the phone's settings while the microphone's dialog is open: the
// check ends on what both are now, and the maker goes on to record.
TEST_F(MakerShellTest, ACameraAllowedWhileTheMicrophoneIsAskedCountsAtTheCheckEnd) {
  using platform::Permissions;
  auto& permissions = *phone.permissions;
  for (const auto name : {Permissions::kCamera, Permissions::kMicrophone}) {
    permissions.answers[std::string(name)] = Answer::Denied;
  }
  permissions.holds = true;
  Open();
  permissions.AnswerHeld();
  permissions.holds = true;
  driver.Step(2);
  ASSERT_EQ(permissions.asked[std::string(Permissions::kMicrophone)], 1);
  permissions.answers.clear();
  permissions.AnswerHeld();
  driver.Step(3);
  EXPECT_THAT(states, ElementsAre(State::RECORD_VIDEO));
}

// The player closes the maker while the phone still asks: a refusal that comes after offers nothing over the screen
// below.
TEST_F(MakerShellTest, AButtonsAnswerAfterTheMakerClosedAsksNothing) {
  phone.permissions->answers[std::string(platform::Permissions::kMicrophone)] = Answer::Denied;
  const auto maker = Open();
  driver.Step(3);
  driver.Wait(1);
  phone.permissions->holds = true;
  TapPanel(maker, "btn_microphonePermission");
  TapPanel(maker, "btn_prev");
  ASSERT_TRUE(maker);
  phone.permissions->AnswerHeld();
  driver.Step(2);
  EXPECT_FALSE(driver.SeesText(UIMakeVideo_permissionPanel::kRefusedNotice));
}

TEST_F(MakerShellTest, WithoutASettingsPageTheRefusalSaysSoAndTheBackArrowClosesTheMaker) {
  phone.permissions->answers[std::string(platform::Permissions::kMicrophone)] = Answer::Denied;
  phone.gallery->hasSettings = false;
  const auto maker = Open();
  driver.Step(3);
  driver.Wait(1);
  TapPanel(maker, "btn_microphonePermission");
  driver.Tap("Yes_Btn");
  driver.Step(2);
  ASSERT_TRUE(driver.SeesText(UIMakeVideo_permissionPanel::kNoSettingsNotice));
  driver.Tap("Yes_Btn");
  driver.Step(2);
  EXPECT_EQ(maker->currentState(), State::PERMISSION_CHECK);

  TapPanel(maker, "btn_prev");
  EXPECT_FALSE(maker && maker->Object()->ActiveInHierarchy());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

// While a maker exists, closed or not, the network's quit notices stay away from it.
TEST_F(MakerShellTest, TheNetworkSeesTheMakerUntilItIsGone) {
  const auto* presence = TryUse<VideoMakerPresence>();
  ASSERT_TRUE(presence);
  EXPECT_FALSE(presence->IsActive());
  const auto maker = UIMakeVideo::GetInstance();
  EXPECT_TRUE(presence->IsActive());  // made, not yet shown
  maker->LaunchPanel(true);
  maker->LaunchPanel(false);
  driver.Wait(0.1);
  EXPECT_TRUE(presence->IsActive());
  driver.Wait(0.2);
  EXPECT_FALSE(presence->IsActive());

  // Opened and closed again within the delay, it is gone 0.2 s after its last close, not its first.
  UIMakeVideo::GetInstance()->LaunchPanel(true);
  UIMakeVideo::Existing()->LaunchPanel(false);
  driver.Wait(0.1);
  UIMakeVideo::Existing()->LaunchPanel(true);
  UIMakeVideo::Existing()->LaunchPanel(false);
  driver.Wait(0.15);
  EXPECT_TRUE(presence->IsActive());
  driver.Wait(0.1);
  EXPECT_FALSE(presence->IsActive());
}

}  // namespace
}  // namespace Trovi

namespace Trovi {
namespace {

TEST_F(MakerShellTest, AHashtagsJoinOpensAChallengeForThatTag) {
  const auto maker = UIMakeVideo::GetInstance();
  maker->LetsParticipateHashtag("노을");
  driver.Step(2);
  EXPECT_TRUE(maker->IsOpen());
  EXPECT_EQ(maker->participateType(), UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG);
  EXPECT_EQ(maker->s_challengeHashtagName(), "노을");
  EXPECT_EQ(maker->currentState(), State::RECORD_VIDEO);

  // The upload's memo starts with the tag, before the member types.
  maker->ActivePanel(State::UPDATE_PANEL, true);
  driver.Step(2);
  EXPECT_EQ(maker->panel_uploadVideo->Object()->Child<InputField>("input_hashNContent")->Text(), "#노을");
  // With no map to read a place from, the place line stays as it was, and the log says why.
  EXPECT_EQ(maker->panel_uploadVideo->Object()->Child<Text>("label_posInfo")->Value(), "");
  EXPECT_TRUE(driver.Logged("::Exception UIakeVideo_upload>SetInitStage setPosInfo "));
}

// The place is the centre of the map that the app shows, latitude first on the panel and both in the request, read
// again each time the panel is shown.
TEST_F(MakerShellTest, TheUploadPanelTakesItsPlaceFromTheMapEachTimeItIsShown) {
  const auto map = SceneObject::Create("map")->AddComponent<platform::MapView>();
  map->SetCenter({126.9779692, 37.566535});
  const auto maker = Open();
  maker->ActivePanel(State::UPDATE_PANEL, true);
  driver.Step(2);
  const auto panel = maker->panel_uploadVideo.As<UIMakeVideo_upload>();
  const auto place = panel->Object()->Child<Text>("label_posInfo");
  EXPECT_EQ(place->Value(), "영상 위도,경도 (37.56653500,126.97796920)");
  using Field = std::pair<std::string, std::string>;
  EXPECT_EQ(panel->GetUploadOtherInfo()[3], Field("lng", "126.97796920"));
  EXPECT_EQ(panel->GetUploadOtherInfo()[4], Field("lat", "37.56653500"));

  map->SetCenter({127.0276, 37.4979});
  maker->ActivePanel(State::VIEW_RECORD_VIDEO, false);
  maker->ActivePanel(State::UPDATE_PANEL, true);
  driver.Step(2);
  EXPECT_EQ(place->Value(), "영상 위도,경도 (37.49790000,127.02760000)");
  EXPECT_EQ(panel->GetUploadOtherInfo()[4], Field("lat", "37.49790000"));
}

// An FFmpeg that reports success but leaves no clip fit to send: the upload stops before its request, says why, and
// can be pressed again. Empty, the clip is "not made"; a folder in its place "could not be read"; an encoded clip that
// cannot take its place means the encode failed, rather than what was there going up.
TEST_F(MakerShellTest, AnEncodeThatLeavesNoClipToSendSaysWhyAndLeavesTheUploadToPressAgain) {
  TempFolder folder;
  struct RealFFmpegAfter {
    ~RealFFmpegAfter() { FFmpegRunner::SetProgram("ffmpeg"); }
  } restore;
  const auto maker = Open();
  maker->ActivePanel(State::UPDATE_PANEL, true);
  driver.Step(2);
  const auto panel = maker->panel_uploadVideo->Object();
  const std::string clip = UIMakeVideo_recordVideo::GetRecordVideoFilePath();
  Files::CreateFolder(Files::FolderOf(clip));
  struct Case {
    const char* ffmpeg;  // what the stand-in does with its input, the result file, and its last argument, the output
    const char* notice;
  };
  for (const Case& test :
       {Case{R"(: > "$last")", UIMakeVideo_upload::kNoVideo},
        Case{R"(rm -f "$input"; mkdir "$last")", UIMakeVideo_upload::kReadFailed},
        Case{R"(rm -f "$input"; mkdir "$input"; echo encoded > "$last")", UIMakeVideo_upload::kEncodeFailed}}) {
    std::filesystem::remove_all(clip);
    const std::string program = folder / "ffmpeg";
    Files::Write(program, ToBytes(std::string("#!/bin/sh\nprev=\nfor a; do [ \"$prev\" = -i ] && input=$a; "
                                              "prev=$a; last=$a; done\n") +
                                  test.ffmpeg + "\n"));
    std::filesystem::permissions(program, std::filesystem::perms::owner_all);
    FFmpegRunner::SetProgram(program);
    Files::Write(clip, ToBytes("recorded"));
    panel->Child<InputField>("input_hashNContent")->SetText("#산책");
    panel->Child<Button>("btn_upload")->OnClick();
    EXPECT_FALSE(panel->Child<Button>("btn_upload")->Interactable());
    driver.WaitForText(test.notice, 30);
    EXPECT_TRUE(panel->Child<Button>("btn_upload")->Interactable()) << test.notice;
    EXPECT_FALSE(driver.SeesText(UIMakeVideo_upload::kSending)) << test.notice;
  }
}

// With no clip to take a frame from, the thumbnail gives up after three attempts and shows the fail icon; the upload
// stays possible.
TEST_F(MakerShellTest, AnUploadPanelWithNoFrameToTakeShowsTheFailIconAndStaysUsable) {
  const auto maker = Open();
  maker->ActivePanel(State::UPDATE_PANEL, true);
  const auto panel = maker->panel_uploadVideo.As<UIMakeVideo_upload>();
  const auto failIcon = panel->Object()->Child("img_loadFailIcon");
  driver.WaitUntil([&] { return failIcon->ActiveSelf(); });
  EXPECT_FALSE(panel->HasThumbnail());
  EXPECT_FALSE(panel->Object()->Child("img_thumbProgressLoadingBar")->ActiveSelf());
  EXPECT_TRUE(panel->Object()->Child<Button>("btn_upload")->Interactable());
  // What the upload then sends in its place: the template's default thumbnail, which must be a picture.
  const TexturePtr fallback = Resources::LoadTexture(panel->Object()->Get("texture_defaultThumbnail").AsString());
  ASSERT_TRUE(fallback);
  EXPECT_FALSE(fallback->EncodePng().empty());
}

// The hashtag button appends its mark and, like every handler of the panel, clicks: once for the click and once more
// for the release that moves the caret.
TEST_F(MakerShellTest, TheHashtagButtonClicksForItsClickAndForItsRelease) {
  const auto maker = Open();
  maker->ActivePanel(State::UPDATE_PANEL, true);
  driver.Step(2);
  const auto panel = maker->panel_uploadVideo->Object();
  const auto effects = SoundCenter::GetInstance()->Object()->GetComponent<AudioSource>();
  effects->Stop();
  // As a tap raises them; the maker's offline notices lie over the panel here.
  const auto hashTag = panel->Child<Button>("btn_hashTag");
  hashTag->OnRelease();
  hashTag->OnClick();
  EXPECT_EQ(panel->Child<InputField>("input_hashNContent")->Text(), " #");
  EXPECT_EQ(effects->SoundingCount(), 2);
}

}  // namespace
}  // namespace Trovi
