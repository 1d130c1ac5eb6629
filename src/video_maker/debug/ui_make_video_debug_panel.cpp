#include "video_maker/debug/ui_make_video_debug_panel.h"

#include <cmath>
#include <memory>
#include <optional>

#include "core/effects/input_relays.h"
#include "core/overlay/message_box.h"
#include "core/util/file_util.h"
#include "core/util/image_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/random.h"
#include "engine/media/video_player.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/toggle.h"
#include "feed/widget/ui_video_player.h"
#include "net/session.h"
#include "platform/files.h"
#include "platform/http.h"
#include "platform/media_picker.h"
#include "platform/settings.h"
#include "records/form.h"
#include "video_maker/ffmpeg/command_lines.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using Recorder = UIMakeVideo_recordVideo;

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

std::string FileState(const std::string& path) { return Format("{0}\nexists:{1}", path, Files::Exists(path)); }

}  // namespace

bool UIMakeVideo_debugPanel::IsAllowed() { return Use<Settings>().GetInt(kDeveloperSetting) == 1; }

void UIMakeVideo_debugPanel::Awake() {
  obj_content = Child("obj_content");
  doubleTouchDetect = Child<DoubleTouchDetect>("doubleTouchDetect");
  input_command = Child<InputField>("input_command");
  input_status = Child<InputField>("input_status");
  input_trimEndTime = Child<InputField>("input_trimEndTime");
  input_bitrate = Child<InputField>("input_bitrate");
  toggle_recordAudio = Child<Toggle>("toggle_recordAudio");
  img_load = Child<RawImage>("img_load");
}

void UIMakeVideo_debugPanel::Start() {
  // Deleting the maker's files and running typed commands is for developers only.
  if (!IsAllowed()) return Object()->Destroy();
  if (b_wired) return;
  b_wired = true;
  doubleTouchDetect->onDoubleClickTouch = {this, &UIMakeVideo_debugPanel::ToggleContent};
  const auto recorder = Recorder::instance();
  toggle_recordAudio->SetIsOnWithoutNotify(recorder && recorder->b_recordMicrophone);
  toggle_recordAudio->OnValueChanged.Add(this, [](bool on) {
    if (const auto recorder = Recorder::instance()) recorder->b_recordMicrophone = on;
  });
  Wire("btn_viewMp3URL", &UIMakeVideo_debugPanel::ViewMp3);
  Wire("btn_viewRecordVideoURL", &UIMakeVideo_debugPanel::ViewRecordVideo);
  Wire("btn_viewAlbumFileURL", &UIMakeVideo_debugPanel::PickAlbumVideo);
  Wire("btn_audioEncode", &UIMakeVideo_debugPanel::BuildEncode);
  Wire("btn_execCommand", &UIMakeVideo_debugPanel::ExecCommand);
  Wire("btn_copyChallengeEncodeInfo", &UIMakeVideo_debugPanel::CopyLastCommand);
  Wire("btn_viewFolderInfo", &UIMakeVideo_debugPanel::ViewFolder);
  Wire("btn_playVideo", &UIMakeVideo_debugPanel::PlayVideo);
  Wire("btn_deleteAll", &UIMakeVideo_debugPanel::DeleteAll);
  Wire("btn_deleteMainVideo", &UIMakeVideo_debugPanel::DeleteMainVideo);
  Wire("btn_copyFile", &UIMakeVideo_debugPanel::CopyAlbumVideo);
  Wire("btn_uploadText", &UIMakeVideo_debugPanel::UploadText);
  Wire("btn_downloadText", &UIMakeVideo_debugPanel::DownloadText);
  // An item of the kit is one widget, so the picture lies inside a tap area of its size.
  Wire("btn_imgLoad", &UIMakeVideo_debugPanel::LoadThumbnail);
  Wire("btn_extractImgShare", &UIMakeVideo_debugPanel::ExtractShareImage);
  for (const char* idle : {"btn_trim", "btn_udioEncodeFromMakeVideoMp4", "btn_flash", "btn_extractThumbnailCam"}) {
    Wire(idle, &UIMakeVideo_debugPanel::Nothing);
  }
}

void UIMakeVideo_debugPanel::OnDestroy() {
  if (grabber) grabber->Close();
}

void UIMakeVideo_debugPanel::Wire(const char* button, void (UIMakeVideo_debugPanel::*action)()) {
  Child<Button>(button)->OnClick.Add(this, action);
}

void UIMakeVideo_debugPanel::SetVisible(bool visible) { Object()->SetActive(visible); }
bool UIMakeVideo_debugPanel::GetVisible() const { return Object()->ActiveSelf(); }

void UIMakeVideo_debugPanel::ToggleContent() { obj_content->SetActive(!obj_content->ActiveSelf()); }

void UIMakeVideo_debugPanel::Status(const std::string& text) { input_status->SetText(text); }

void UIMakeVideo_debugPanel::ViewMp3() {
  const auto recorder = Recorder::instance();
  if (!recorder) return ShowMessageBox("녹화 패널이 없습니다 !");  // else a tap with no recorder open crashes
  recorder->MakeBGAudioFile({this, [this](bool, const std::string& path) {
                               Log::Debug(Format("CompleteMakeBGAudioFile :{0}", path));
                               Status(FileState(path));
                             }});
}

void UIMakeVideo_debugPanel::ViewRecordVideo() { Status(FileState(Recorder::GetRecordVideoFilePath())); }

void UIMakeVideo_debugPanel::PickAlbumVideo() {
  const auto picked = MediaPicker::Picked(this, [this](const std::string& path) {
    Log::Debug("paths :" + path);
    if (!path.empty()) s_albumMediaPath = path;
  });
  const auto permission = Use<MediaPicker>().Pick(MediaPicker::Kind::Video, "video/mp4", picked);
  Log::Debug(Format("Permission result: {0}", permission));
}

std::string UIMakeVideo_debugPanel::BuildEncodeCommand(const std::string& albumVideo, Vector2 videoSize,
                                                       Vector2 outputSize, float seconds, const std::string& bitrate,
                                                       const std::string& music, const std::string& output,
                                                       std::string& problem) {
  if (albumVideo.empty() || !Files::Exists(albumVideo)) {
    problem = "앨범 파일을 선택하세요 !";
    return {};
  }
  if (videoSize.x <= 0 || videoSize.y <= 0) {
    problem = "영상을 플레이 하고 사이즈를 받아오세요 ";
    return {};
  }
  // A length of nothing would have the command overwrite the maker's own video with an empty one.
  if (!(seconds > 0)) {
    problem = "인코딩할 길이를 입력하세요 !";
    return {};
  }
  const int outW = static_cast<int>(outputSize.x);
  const int outH = static_cast<int>(outputSize.y);
  const Vector2 fitted = ImageUtil::AdjustImgSize(outW, outH, videoSize, ImageUtil::IMAGE_SIZE_OPTION::SIZEUP_INSIDE);
  // H.264 wants even sides, but never more than the output's.
  const auto even = [](float side, int limit) {
    int whole = static_cast<int>(std::floor(side));
    if (whole % 2 == 1 && whole + 1 <= limit) ++whole;
    return whole;
  };
  // Paths stand in double quotes, so that a blank in one keeps it one argument.
  std::string command = "-i " + Quoted(albumVideo);
  const std::string window = Format(" -ss {0} -t {1}", FFmpegCommands::TimeText(0), FFmpegCommands::TimeText(seconds));
  if (!music.empty()) {
    command += " -i " + Quoted(music) + window + " -map 0:v -map 1:a";
  } else {
    command += window;
  }
  command += Format(" -vcodec libx264 -b:v {0} -vf scale={1}:{2} -r 30 -async 2 -pix_fmt yuv420p -acodec aac", bitrate,
                    even(fitted.x, outW), even(fitted.y, outH));
  command += " -b:a 128k -ac 2 -ar 22050 -strict experimental -profile:v baseline -level 3.0 -y " + Quoted(output);
  return command;
}

// A player that has played nothing has no size, which the encode command takes as missing: fitted, it would scale
// the video to no number.
Vector2 UIMakeVideo_debugPanel::PreviewVideoSize() {
  const auto maker = UIMakeVideo::Existing();
  const Ref<SceneObject> preview = maker ? maker->Object()->Find("panel_viewRecordVideo") : nullptr;
  const Ref<UIVideoPlayer> player = preview ? preview->GetComponentInChildren<UIVideoPlayer>() : nullptr;
  return player ? player->GetVideoSizeInfo() : Vector2();
}

void UIMakeVideo_debugPanel::BuildEncode() {
  const std::string music = Recorder::GetBGAudioFilePath();
  std::string problem;
  const std::string command =
      BuildEncodeCommand(s_albumMediaPath, PreviewVideoSize(),
                         {static_cast<float>(Recorder::i_makeVideoW()), static_cast<float>(Recorder::i_makeVideoH())},
                         ParseFloat(input_trimEndTime->Text()).value_or(0), input_bitrate->Text(),
                         Files::Exists(music) ? music : "", Recorder::GetRecordVideoFilePath(), problem);
  if (command.empty()) return ShowMessageBox(problem);
  input_command->SetText(command);
}

void UIMakeVideo_debugPanel::ExecCommand() {
  const auto queue = FFmpegCommandWrapper::instance();
  if (!queue) return ShowMessageBox("FFmpeg 큐가 없습니다 !");  // else a tap before the queue exists crashes
  queue->_s_command(input_command->Text());
  queue->DirectCommand(input_command->Text(), {this, [](bool b_success, const std::string& errMsg) {
                                                 Log::Debug(Format("b_success:{0}  errMsg:{1}", b_success, errMsg));
                                               }});
}

void UIMakeVideo_debugPanel::CopyLastCommand() {
  const auto queue = FFmpegCommandWrapper::instance();
  if (!queue) return;  // else a tap before the queue exists crashes; there is no command to copy yet
  input_command->SetText(queue->_s_command());
  Status(queue->_s_resultMsg());
}

void UIMakeVideo_debugPanel::ViewFolder() {
  const std::string folder = Recorder::GetRecordVideoFileDirectoryPath();
  const std::string text =
      Format("Path:{0}\n-------------------------\n{1}", folder, FileUtil::GetFileListAtFolder(folder, 0));
  Status(text);
  Log::Debug(text);
}

void UIMakeVideo_debugPanel::PlayVideo() {
  UIMakeVideo::ChangeMakeVideoType(UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE);
  const auto maker = UIMakeVideo::Existing();
  // Without a maker there is no preview to move to, and the move would crash.
  if (!maker || !Files::Exists(Recorder::GetRecordVideoFilePath()))
    return ShowMessageBox("재생 가능한 파일이 없습니다 !");
  maker->GotoForwardPanel();
}

void UIMakeVideo_debugPanel::DeleteAll() { FileUtil::DeleteFolder(Recorder::GetRecordVideoFileDirectoryPath()); }

void UIMakeVideo_debugPanel::DeleteMainVideo() {
  const std::string video = Recorder::GetRecordVideoFilePath();
  if (!Files::Exists(video)) return ShowMessageBox("메인 영상이 없습니다");
  Files::Remove(video);
}

void UIMakeVideo_debugPanel::CopyAlbumVideo() {
  if (s_albumMediaPath.empty() || !Files::Exists(s_albumMediaPath)) return ShowMessageBox("앨범을 먼저 선택하세요 !");
  const std::string destination = Recorder::GetRecordVideoFilePath();
  Log::Debug(Format("s_albumFolder:{0} s_recordVideoPath:{1} s_fileName:{2}  destPath:{3}",
                    Files::FolderOf(s_albumMediaPath), Recorder::GetRecordVideoFileDirectoryPath(),
                    Files::NameOf(s_albumMediaPath), destination));
  // The working folder is made by the first recording; before it the copy would fail.
  Files::CreateFolder(Files::FolderOf(destination));
  Files::Copy(s_albumMediaPath, destination);
}

Routine UIMakeVideo_debugPanel::Exchange(std::string type) {
  const std::string server = Use<Settings>().GetString(kServerSetting);
  const Form form{{"api", type}, {"sendContent", input_command->Text()}};
  // Shared with the client's answer, which may come after this routine has ended with its object.
  const auto answer = std::make_shared<std::optional<HttpResponse>>();
  // The server keeps one text for each member, read and written by that member's session alone, so the request says
  // whose: a text that anyone could leave would be run by the developer who fetches it.
  Http::Client().Send({.url = server + kServerPath,
                       .method = HttpRequest::Method::PostForm,
                       .headers = Session::CookieHeaders(Session::Id()),
                       .form = form.Encode()},
                      {this, [answer](const HttpResponse& reply) { *answer = reply; }});
  co_await Until([&] { return answer->has_value(); });
  const HttpResponse& reply = **answer;
  if (!reply.Ok()) {
    ShowMessageBox(reply.error);
  } else {
    Log::Debug(Format("{0} : {1}", type, reply.Text()));
    // The text is only shown; it runs when the developer presses the run button.
    if (type == "download") input_command->SetText(reply.Text());
  }
}

void UIMakeVideo_debugPanel::LoadThumbnail() {
  const std::string path = Recorder::GetThumbnailFilePath();
  Log::Debug("LoadImg :" + path);
  try {
    const TexturePtr picture = Texture::Decode(Files::Read(path));
    // A file that is not a picture raises nothing and would leave the image as it was, unexplained.
    if (!picture) return ShowMessageBox("썸네일을 읽을 수 없습니다 : " + path);
    img_load->SetTexture(picture);
  } catch (const FileError& error) {
    ShowMessageBox(error.what());
  }
}

void UIMakeVideo_debugPanel::ExtractShareImage() {
  const std::string video = Recorder::GetRecordVideoFilePath();
  if (!Files::Exists(video)) return ShowMessageBox("extract video exception :" + video + " does not exist");
  const float seconds = Random::Range(0.0f, 5.0f);
  Log::Debug(Format("f_time :{0}", seconds));
  // The share sheet's picture of a video at a time is, on this desktop, a frame grabbed by the engine's player.
  if (!grabber) grabber = VideoPlayer::Create();
  grabber->Open(video, false);
  // The grab is made at a size of its own; half the output's is plenty for the preview image.
  grabber->GrabFrame(seconds, Recorder::i_makeVideoW() / 2, Recorder::i_makeVideoH() / 2,
                     {this, [this](TexturePtr frame) {
                        Log::Debug(Format("texture :{0}", frame != nullptr));
                        if (frame) img_load->SetTexture(frame);
                      }});
}

}  // namespace Trovi
