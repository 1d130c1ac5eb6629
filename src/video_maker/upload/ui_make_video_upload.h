#pragma once

#include <string>

#include "engine/scene/texture.h"
#include "engine/scene/tween.h"
#include "platform/http.h"
#include "video_maker/ffmpeg/ffmpeg_command_wrapper.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/upload/upload_request.h"

namespace engine {
class Button;
class InputField;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

class ProgressLoading;

// The last panel of the maker: the memo with its hashtags, public and comment switches, the thumbnail and the place.
// Upload validates the memo, re-encodes the clip with its chosen sound, and posts clip, thumbnail and description in
// one multipart request; success closes the maker, failure says why and offers to keep the encoded clip.
class UIMakeVideo_upload final : public UIMakeVideo_PanelBase {
 public:
  static constexpr const char* S_COMPLETE_UPLOAD_RECORD_INFO = "completeUPloadRecordInfo";
  // Raised after every upload that the server took, for the lists that show the member's new video.
  static Event<void()>& Uploaded();
  static constexpr const char* kEncodeFailed = "영상 인코딩을 정상적으로 하지 못했습니다, 다시 시도해주세요 ";
  static constexpr const char* kReadFailed = "인코딩 영상 읽기에 실패 했습니다 !";
  static constexpr const char* kStartFailed = "영상 업로드 과정에 문제가 있습니다. 다시 시도해주세요";
  static constexpr const char* kNoVideo = "영상 정보가 생성되지 않았습니다! 다시 시도해 주세요";
  static constexpr const char* kSending = "영상 파일 업로드 중입니다 !";
  static constexpr const char* kDone = "정상적으로 등록 되었습니다 !";
  static constexpr const char* kSendFailed = "영상 업로드 실패했습니다 ! \n{0}\n인코딩된 영상은 앨범에 저장 됩니다";
  static constexpr const char* kLeave = "녹화를 종료 하시겠습니까?";
  static constexpr const char* kNotOffered = "준비중입니다 !";
  static constexpr int kThumbnailAttempts = 3;
  static constexpr double kCaretAfterNoticeSeconds = 0.2;

  void SetInit() override;
  void SetStage() override;
  void LaunchPanel(bool b_showFlag, bool b_forward) override;
  void Reset() override;
  void AddEvent() override;

  void UpdatePropDisp();
  void SetInitStage();
  void LoadThumbnailImg();
  bool ChkValiData();
  void StartUpload();
  FFmpegCommandWrapper::DATA_ENCODE_INFO GetEncodingInfo() const;
  Vector2 ImportedVideoSize() const;
  void FailUpload(const std::string& s_errMsg);
  std::string GetUniqueVideoName() const;
  // The request's parts after the files, in their order.
  std::vector<std::pair<std::string, std::string>> GetUploadOtherInfo() const {
    return VideoUpload::OtherInfo(Description(), GetUniqueVideoName());
  }
  VideoUpload::Description Description() const;
  void GotoMyPage(bool b_afterUpload);
  Bytes GetThumbnailImgData() const;
  bool HasThumbnail() const { return !a_smallThumbnail.empty(); }

 private:
  // A maker closed by the back key while the clip is on its way would leave the shared indicator over the app for good.
  void OnDestroy() override { InvisibleLoadingMsg(); }
  void OnExtractSnapshot(TexturePtr texture);
  void UpdateThumbnail(TexturePtr texture);
  void CompleteEncodeVideo(bool b_success, const std::string& s_errMsg);
  // Told whether the server took the clip, its message, and its lower-case result.
  using UploadDone = Callback<void(bool, const std::string&, const std::string&)>;

  void UploadBinayFile();
  void ExecUploadBinayFile(Bytes a_videoData, Bytes a_thumbanilData, UploadDone cb_complete);
  void UploadAnswered(const HttpResponse& response, const UploadDone& cb_complete);
  void CompleteBinaryFile(bool b_success, const std::string& s_errMsg, const std::string& s_result);
  void SaveToGallery(const std::string& result);
  void ReadPosition();
  void AppendHashtag();
  // The memo takes the typing, and a moment later its caret goes to the end: a frame after the hashtag button is
  // let go, 0.2 s after a notice about the memo was confirmed.
  void SetFocusHashtagAtMouseUp() { FocusMemoAtEnd(0); }
  void FocusMemoAfterNotice() { FocusMemoAtEnd(kCaretAfterNoticeSeconds); }
  void FocusMemoAtEnd(double caretDelay);
  void AskToLeave();
  void ToggleShared();
  void TogglePermit();
  void UploadClicked();
  void InvisibleLoadingMsg();
  std::string ResultFile() const;
  bool IsImport() const;

  Ref<InputField> input_hashNContent;
  Ref<Button> btn_close;
  Ref<Button> btn_hashTag;
  Ref<Button> btn_friend;
  Ref<Button> btn_shared;
  Ref<Button> btn_permit;
  Ref<SceneObject> img_sharedMark;
  Ref<SceneObject> img_permitMark;
  Ref<Text> label_sharedDisp;
  Ref<Text> label_permitDisp;
  Ref<Button> btn_sameTemp;
  Ref<Button> btn_upload;
  Ref<RawImage> img_thumb;
  Ref<SceneObject> img_thumbProgressLoadingBar;
  Ref<SceneObject> img_loadFailIcon;
  Ref<Text> label_posInfo;
  Ref<SceneObject> slider_uploadProgress;
  bool b_shared = true;
  bool b_reply = true;
  int i_retryExtractThumbnailCnt = -1;
  int i_thumbInitW = 0;
  int i_thumbInitH = 0;
  FFmpegCommandWrapper::DATA_ENCODE_INFO encodingInfo;
  double d_lng = 0;
  double d_lat = 0;
  Ref<ProgressLoading> progressLoading;
  Bytes a_smallThumbnail;
  HttpCall _upload;
  bool _uploading = false;
  Tween _thumbFade;
  RoutineHandle _caret;
};

}  // namespace Trovi
