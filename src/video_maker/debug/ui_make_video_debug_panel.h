#pragma once

#include <memory>
#include <string>

#include "engine/base/geometry.h"
#include "engine/media/video_player.h"
#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class InputField;
class RawImage;
class Toggle;
}  // namespace engine

namespace Trovi {

class DoubleTouchDetect;

// A developer's test tool for the video maker: it shows and deletes the maker's working files, picks a gallery video,
// builds and runs an FFmpeg command line by hand and swaps command texts with a developer's own test server. Wherever
// a template places it, it removes itself unless the developer setting `kDeveloperSetting` is 1.
class UIMakeVideo_debugPanel final : public Component {
 public:
  static constexpr const char* kDeveloperSetting = "developer_video_maker_debug";
  // The developer's test server, "http://HOST:PORT".
  static constexpr const char* kServerSetting = "developer_video_maker_server";
  static constexpr const char* kTemplate = "ui/prefab/videomaker/debug/UIMakeVideo_debugPanel";
  static constexpr const char* kServerPath = "/temp/ffmpeg/ffmpeg_command.php";

  static bool IsAllowed();
  // The size of the video the maker's preview panel played last; zero while none has played.
  static Vector2 PreviewVideoSize();

  // The encode command for the picked video, as text; empty with the reason in `problem`.
  static std::string BuildEncodeCommand(const std::string& albumVideo, Vector2 videoSize, Vector2 outputSize,
                                        float seconds, const std::string& bitrate, const std::string& music,
                                        const std::string& output, std::string& problem);

  void SetVisible(bool visible);
  bool GetVisible() const;

 private:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  void Wire(const char* button, void (UIMakeVideo_debugPanel::*action)());
  void ToggleContent();
  void Status(const std::string& text);
  void ViewMp3();
  void ViewRecordVideo();
  void PickAlbumVideo();
  void BuildEncode();
  void ExecCommand();
  void CopyLastCommand();
  void ViewFolder();
  void PlayVideo();
  void DeleteAll();
  void DeleteMainVideo();
  void CopyAlbumVideo();
  void UploadText() { StartRoutine(Exchange("upload")); }
  void DownloadText() { StartRoutine(Exchange("download")); }
  Routine Exchange(std::string type);
  void LoadThumbnail();
  void ExtractShareImage();
  void Nothing() {}

  Ref<SceneObject> obj_content;
  Ref<DoubleTouchDetect> doubleTouchDetect;
  Ref<engine::InputField> input_command;
  Ref<engine::InputField> input_status;
  Ref<engine::InputField> input_trimEndTime;
  Ref<engine::InputField> input_bitrate;
  Ref<engine::Toggle> toggle_recordAudio;
  Ref<engine::RawImage> img_load;
  std::string s_albumMediaPath;
  bool b_wired = false;
  std::unique_ptr<engine::VideoPlayer> grabber;
};

}  // namespace Trovi
