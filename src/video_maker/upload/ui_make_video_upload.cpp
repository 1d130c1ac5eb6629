#include "video_maker/upload/ui_make_video_upload.h"

#include <cmath>

#include "core/config/global_config.h"
#include "core/overlay/message_box.h"
#include "core/overlay/progress_loading.h"
#include "core/util/file_util.h"
#include "core/util/image_util.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/base/text.h"
#include "engine/scene/resources.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "feed/widget/ui_video_player.h"
#include "net/data_module/data_module.h"
#include "net/session.h"
#include "platform/files.h"
#include "platform/map/map_view.h"
#include "video_maker/preview/imported_clip.h"
#include "video_maker/preview/ui_make_video_view_record_panel.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_notice.h"
#include "video_maker/shell/ui_make_video.h"
#include "video_maker/sound/ui_make_video_popup_select_snd.h"

namespace Trovi {
namespace {

using MakeVideoType = UIMakeVideo::MAKE_VIDEO_TYPE;
using ImageUtil::IMAGE_SIZE_OPTION;

constexpr Color kThumbWaiting{0.86f, 0.86f, 0.86f, 1};
constexpr double kThumbFadeSeconds = 0.4;
// Where the desktop phone keeps what the app saves to its gallery.
constexpr const char* kGalleryAlbum = "Gallery/Quillvane_tempVideo";

void VideoLog(const std::string& title, const std::string& content = {}) {
  DataModule::GetInstance()->WriteVideoLog(title, "", content);
}

MakerImportedClip* ImportedClipOf(const Ref<UIMakeVideo>& maker) {
  return maker && maker->popup_importMedia ? dynamic_cast<MakerImportedClip*>(maker->popup_importMedia.Get()) : nullptr;
}

int EvenWithin(int size, int limit) { return size % 2 ? std::min(limit, size + 1) : size; }

// Sent when no frame could be taken, so that the thumbnail part never goes empty: the template names it.
Bytes DefaultThumbnail(const SceneObject& panel) {
  const TexturePtr texture = Resources::LoadTexture(panel.Get("texture_defaultThumbnail").AsString());
  return texture ? texture->EncodePng() : Bytes{};
}

}  // namespace

void UIMakeVideo_upload::SetInit() {
  UIMakeVideo_PanelBase::SetInit();
  input_hashNContent = Child<InputField>("input_hashNContent");
  btn_close = Child<Button>("btn_close");
  btn_hashTag = Child<Button>("btn_hashTag");
  btn_friend = Child<Button>("btn_friend");
  btn_shared = Child<Button>("btn_shared");
  btn_permit = Child<Button>("btn_permit");
  img_sharedMark = Child("img_sharedMark");
  img_permitMark = Child("img_permitMark");
  label_sharedDisp = Child<Text>("label_sharedDisp");
  label_permitDisp = Child<Text>("label_permitDisp");
  btn_sameTemp = Child<Button>("btn_sameTemp");
  btn_upload = Child<Button>("btn_upload");
  img_thumb = Child<RawImage>("img_thumb");
  img_thumbProgressLoadingBar = Child("img_thumbProgressLoadingBar");
  img_loadFailIcon = Child("img_loadFailIcon");
  label_posInfo = Child<Text>("label_posInfo");
  slider_uploadProgress = Child("slider_uploadProgress");
  b_shared = true;
  b_reply = true;
  const Vector2 box = img_thumb->Object()->GetComponent<RectTransform>()->Size();
  i_thumbInitW = static_cast<int>(box.x);
  i_thumbInitH = static_cast<int>(box.y);
  UpdatePropDisp();
}

void UIMakeVideo_upload::SetStage() { Reset(); }

void UIMakeVideo_upload::Reset() {
  const auto maker = Maker();
  const bool challenge = maker && maker->participateType() == UIMakeVideo::PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG;
  input_hashNContent->SetTextWithoutNotify(challenge ? "#" + maker->s_challengeHashtagName() : "");
  slider_uploadProgress->SetActive(false);
}

void UIMakeVideo_upload::AddEvent() {
  UIMakeVideo_PanelBase::AddEvent();
  btn_hashTag->OnClick.Add(this, &UIMakeVideo_upload::AppendHashtag);
  btn_hashTag->OnRelease.Add(this, [this] {
    SetFocusHashtagAtMouseUp();
    PlayClick();
  });
  btn_friend->OnClick.Add(this, [] { PlayMakerSound(kMakerWarningSound); });
  btn_shared->OnClick.Add(this, &UIMakeVideo_upload::ToggleShared);
  btn_permit->OnClick.Add(this, &UIMakeVideo_upload::TogglePermit);
  btn_sameTemp->OnClick.Add(this, [this] {
    PlayClick();
    ShowMakerNotice(kNotOffered);
  });
  btn_upload->OnClick.Add(this, &UIMakeVideo_upload::UploadClicked);
  btn_close->OnClick.Add(this, &UIMakeVideo_upload::AskToLeave);
}

void UIMakeVideo_upload::LaunchPanel(bool b_showFlag, bool b_forward) {
  UIMakeVideo_PanelBase::LaunchPanel(b_showFlag, b_forward);
  if (b_showFlag) SetInitStage();
}

void UIMakeVideo_upload::UpdatePropDisp() {
  label_sharedDisp->SetPlainText(b_shared ? "공개" : "비공개");
  label_permitDisp->SetPlainText(b_reply ? "허용" : "비허용");
  img_sharedMark->SetActive(b_shared);
  img_permitMark->SetActive(b_reply);
}

void UIMakeVideo_upload::ToggleShared() {
  PlayClick();
  b_shared = !b_shared;
  UpdatePropDisp();
}

void UIMakeVideo_upload::TogglePermit() {
  PlayClick();
  b_reply = !b_reply;
  UpdatePropDisp();
}

void UIMakeVideo_upload::AppendHashtag() {
  PlayClick();
  input_hashNContent->SetText(Format("{0} #", input_hashNContent->Text()));
}

void UIMakeVideo_upload::FocusMemoAtEnd(double caretDelay) {
  input_hashNContent->Focus();
  _caret.Stop();
  _caret = After(caretDelay, {this, [this] { input_hashNContent->MoveCaretToEnd(); }});
}

void UIMakeVideo_upload::AskToLeave() {
  PlayClick();
  AskMakerYesNo(kLeave, {this, [this] { GotoMyPage(false); }});
}

void UIMakeVideo_upload::SetInitStage() {
  // An upload under way keeps the button off: shown again meanwhile, the panel would take a second press and send the
  // clip twice.
  btn_upload->SetInteractable(!_uploading);
  img_loadFailIcon->SetActive(false);
  img_thumbProgressLoadingBar->SetActive(false);
  ReadPosition();
  i_retryExtractThumbnailCnt = -1;
  LoadThumbnailImg();
}

// The place is the centre of the map that the app shows; without one the last place stays. No exception is thrown
// for a missing map, so the line names the cause where a stack trace would stand.
void UIMakeVideo_upload::ReadPosition() {
  const Ref<MapView> map = SceneObject::FindAnywhere<MapView>();
  if (!map) return Log::Warning("::Exception UIakeVideo_upload>SetInitStage setPosInfo no active map");
  d_lng = map->Center().lng;
  d_lat = map->Center().lat;
  label_posInfo->SetPlainText(Format("영상 위도,경도 ({0:F8},{1:F8})", d_lat, d_lng));
}

bool UIMakeVideo_upload::IsImport() const { return UIMakeVideo::makeVideoType() == MakeVideoType::IMPORT_MEDIA; }

std::string UIMakeVideo_upload::ResultFile() const { return UIMakeVideo_recordVideo::GetRecordVideoFilePath(); }

void UIMakeVideo_upload::LoadThumbnailImg() {
  img_thumb->SetTexture(nullptr);
  img_thumb->SetColor(kThumbWaiting);
  UIVideoPlayer::ReleaseUnusedAssetsOncePerFrame();
  // A panel shown again for a new clip whose frames all fail would otherwise send the earlier clip's thumbnail.
  a_smallThumbnail.clear();
  if (++i_retryExtractThumbnailCnt >= kThumbnailAttempts) {
    img_loadFailIcon->SetActive(true);
    return;
  }
  const auto preview = UIMakeVideo_viewRecordPanel::instance();
  // Without the preview's player there is nothing to take a frame from, and asking it would crash: the attempt counts
  // as failed, so the retries end at the fail icon.
  if (!preview || !preview->VideoPlayer()) return OnExtractSnapshot(nullptr);
  img_thumbProgressLoadingBar->SetActive(true);
  int width = 0;
  int height = 0;
  float at = 0;
  if (IsImport()) {
    const Vector2 measured = ImportedVideoSize();
    width = static_cast<int>(std::floor(measured.x));
    height = static_cast<int>(std::floor(measured.y));
    // The frame at the trim start: what comes before it is not uploaded.
    if (const MakerImportedClip* imported = ImportedClipOf(Maker())) at = imported->TrimStartSeconds();
  }
  // A recording, or an import whose size the preview has not read yet, takes the recording's size: a size of none
  // would ask the player for an empty frame and spend the attempts on it.
  if (width <= 0 || height <= 0) {
    width = UIMakeVideo_recordVideo::i_makeVideoW();
    height = UIMakeVideo_recordVideo::i_makeVideoH();
  }
  // A quick seek would take the key frame before the trim start, which is not uploaded either.
  if (at > 0) {
    return preview->VideoPlayer()->ExtractSnapshotAccuracy(at, width, height,
                                                           {this, &UIMakeVideo_upload::OnExtractSnapshot});
  }
  preview->VideoPlayer()->ExtractSnapshot(at, width, height, {this, &UIMakeVideo_upload::OnExtractSnapshot});
}

void UIMakeVideo_upload::OnExtractSnapshot(TexturePtr texture) {
  img_thumbProgressLoadingBar->SetActive(false);
  if (texture) return UpdateThumbnail(std::move(texture));
  VideoLog("UIMakeVideo_upload>OnExtractSnapshot  fail");
  LoadThumbnailImg();
}

void UIMakeVideo_upload::UpdateThumbnail(TexturePtr texture) {
  const Vector2 size = ImageUtil::AdjustImgSize(
      i_thumbInitW, i_thumbInitH, {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())},
      IMAGE_SIZE_OPTION::SIZEUP_OUTSIDE);
  TexturePtr small = ImageUtil::ResizeTexture(texture, size.x, size.y);
  // A frame that cannot be reduced would be encoded and shown as a null texture: it counts as no frame taken.
  if (!small) return OnExtractSnapshot(nullptr);
  a_smallThumbnail = small->EncodePng();
  // The image keeps the box's size and crops the texture to cover it: at the texture's larger size it would spill out
  // of its box over the memo beside it.
  img_thumb->SetTexture(std::move(small));
  _thumbFade.Stop();
  img_thumb->SetColor({1, 1, 1, 0});
  _thumbFade = Tween::Run(this, kThumbFadeSeconds, {this, [this](float alpha) {
                                                      img_thumb->SetColor({1, 1, 1, alpha});
                                                    }});
}

Bytes UIMakeVideo_upload::GetThumbnailImgData() const {
  const TexturePtr texture = img_thumb->GetTexture();
  return texture ? texture->EncodePng() : Bytes{};
}

void UIMakeVideo_upload::UploadClicked() {
  if (!ChkValiData()) return;
  StartUpload();
  PlayClick();
}

bool UIMakeVideo_upload::ChkValiData() {
  const std::string problem = VideoUpload::MemoProblem(input_hashNContent->Text());
  if (problem.empty()) return true;
  AskMakerYesNo(problem, {this, &UIMakeVideo_upload::FocusMemoAfterNotice});
  return false;
}

void UIMakeVideo_upload::StartUpload() {
  const Ref<FFmpegCommandWrapper> encoder = FFmpegCommandWrapper::instance();
  // Without the maker's queue nothing would answer, and the upload button would stay off for good.
  if (!encoder) return FailUpload(kStartFailed);
  const auto sounds = UIMakeVideo_popupSelectSnd::instance();
  // A chosen sound whose MP3 never arrived would go up silent under that sound's id.
  if (sounds && sounds->IsSelectedBGSnd() && sounds->ChosenSoundBytes().empty())
    return FailUpload(UIMakeVideo_popupSelectSnd::kBadClipNotice);
  _uploading = true;
  btn_upload->SetInteractable(false);
  encodingInfo = GetEncodingInfo();
  encoder->EncodeVideo(encodingInfo, {this, &UIMakeVideo_upload::CompleteEncodeVideo});
}

// The preview measures the imported video at its first frame; a player quicker than the preview takes the size the
// import popup's own player read.
Vector2 UIMakeVideo_upload::ImportedVideoSize() const {
  const auto preview = UIMakeVideo_viewRecordPanel::instance();
  const Vector2 measured = preview ? preview->GetVideoSizeInfo() : Vector2{};
  if (measured.x > 0 && measured.y > 0) return measured;
  const MakerImportedClip* imported = ImportedClipOf(Maker());
  return imported ? imported->VideoSizeInfo() : Vector2{};
}

FFmpegCommandWrapper::DATA_ENCODE_INFO UIMakeVideo_upload::GetEncodingInfo() const {
  const int boxW = UIMakeVideo_recordVideo::i_makeVideoW();
  const int boxH = UIMakeVideo_recordVideo::i_makeVideoH();
  FFmpegCommandWrapper::DATA_ENCODE_INFO info{.s_audioFilePath = UIMakeVideo_recordVideo::GetBGAudioFilePath(),
                                              .i_sizeW = boxW,
                                              .i_sizeH = boxH,
                                              .s_outputPath = ResultFile()};
  const auto preview = UIMakeVideo_viewRecordPanel::instance();
  // A panel outside a maker has no import popup to read, and reading none would crash: it sends the result file.
  const MakerImportedClip* imported = IsImport() ? ImportedClipOf(Maker()) : nullptr;
  if (imported) {
    info.s_targetPath = imported->ImportedVideoPath();
    info.f_trimLeftTime = imported->TrimStartSeconds();
    info.f_trimRightTime = imported->TrimEndSeconds();
    // A size nobody has read yet leaves the box's, never none.
    const Vector2 fitted = ImageUtil::AdjustImgSize(boxW, boxH, ImportedVideoSize(), IMAGE_SIZE_OPTION::SIZEUP_INSIDE);
    if (fitted.x >= 1 && fitted.y >= 1) {
      info.i_sizeW = static_cast<int>(std::floor(fitted.x));
      info.i_sizeH = static_cast<int>(std::floor(fitted.y));
    }
  } else {
    // The combined file carries the segments' speeds, so its own length, not the time recorded, is where it ends.
    info.s_targetPath = ResultFile();
    const float length = preview && preview->VideoPlayer() ? preview->VideoPlayer()->GetVideoDuration() : 0;
    info.f_trimRightTime = length > 0 ? std::min(UIMakeVideo_recordVideo::f_recordingDuration, length)
                                      : UIMakeVideo_recordVideo::f_recordingDuration;
  }
  info.i_sizeW = EvenWithin(info.i_sizeW, boxW);
  info.i_sizeH = EvenWithin(info.i_sizeH, boxH);
  info.s_tempOutputPath = FFmpegCommandWrapper::GetEncodeTempVideoFilePath("encodeVideo");
  return info;
}

void UIMakeVideo_upload::CompleteEncodeVideo(bool b_success, const std::string& s_errMsg) {
  // The queue reports FFmpeg's own end even when the encoded clip could not take the result file's place, and is left
  // where FFmpeg wrote it: sent then, the upload would carry what that file held before, as an earlier recording in
  // place of an import.
  const bool inPlace = !Files::Exists(encodingInfo.s_tempOutputPath);
  if (b_success && inPlace) return UploadBinayFile();
  FailUpload(kEncodeFailed);
  VideoLog("CompleteEncodeVideo", s_errMsg);
}

void UIMakeVideo_upload::UploadBinayFile() {
  if (const auto loading = ProgressLoading::GetInstance())
    progressLoading = loading->ShowProgress(kSending, false, true);
  Bytes video;
  if (!FileUtil::ReadVideoBinary(ResultFile(), video)) {
    FailUpload(kReadFailed);
    VideoLog("UploadBinayFile error", Format("인코딩 영상 읽기 실패 path:{0}", ResultFile()));
    return;
  }
  try {
    ExecUploadBinayFile(std::move(video), a_smallThumbnail, {this, &UIMakeVideo_upload::CompleteBinaryFile});
  } catch (const std::exception& error) {
    ShowMakerNotice(error.what());
    FailUpload(kStartFailed);
    // A C++ exception carries no stack trace: its message stands in the log for one.
    VideoLog("UploadBinayFile exception", error.what());
  }
}

std::string UIMakeVideo_upload::GetUniqueVideoName() const { return VideoUpload::UniqueVideoName(DateTime::Now()); }

VideoUpload::Description UIMakeVideo_upload::Description() const {
  return {.memo = input_hashNContent->Text(),
          .lng = d_lng,
          .lat = d_lat,
          .shared = b_shared,
          .reply = b_reply,
          .width = encodingInfo.i_sizeW,
          .height = encodingInfo.i_sizeH,
          .soundId = UIMakeVideo_popupSelectSnd::i_selectedSndIDX()};
}

void UIMakeVideo_upload::ExecUploadBinayFile(Bytes a_videoData, Bytes a_thumbanilData, UploadDone cb_complete) {
  if (a_videoData.empty()) return FailUpload(kNoVideo);
  if (a_thumbanilData.empty()) {
    a_thumbanilData = DefaultThumbnail(*Object());
    VideoLog("ExecUploadBinaryFile exception a_thumbnailData is null or length is zero 디폴트 썸네일로 대체!");
  }
  const std::string apiCode = DataModule::GetInstance()->GetAPICode(LOAD_DATA_API::VIDEO_UPLOAD_CDN).s_apiCode;
  HttpRequest request =
      VideoUpload::Build(GlobalConfig::GetInstance()->GetDataModuleURL(), Session::IdentityHeaders(Session::Id()),
                         apiCode, std::move(a_videoData), std::move(a_thumbanilData), GetUploadOtherInfo());
  _upload.Cancel();
  _upload = Http::Client().Send(std::move(request), {this, [this, cb_complete](const HttpResponse& response) {
                                                       UploadAnswered(response, cb_complete);
                                                     }});
}

void UIMakeVideo_upload::UploadAnswered(const HttpResponse& response, const UploadDone& cb_complete) {
  const VideoUpload::Outcome outcome = VideoUpload::Read(response);
  if (outcome.unreadable)
    VideoLog("ExecUploadBinayFile exception", VideoUpload::UnreadableAnswerLog(response, outcome.message));
  cb_complete(outcome.success, outcome.message, outcome.result);
}

void UIMakeVideo_upload::CompleteBinaryFile(bool b_success, const std::string& s_errMsg, const std::string& s_result) {
  InvisibleLoadingMsg();
  if (b_success) {
    _uploading = false;
    ShowMakerNotice(kDone, {this, [this] { GotoMyPage(true); }});
    DispatchEvent(S_COMPLETE_UPLOAD_RECORD_INFO);
    // Kept beyond the event above, as the app was asked to: the home video tab lists the new video at once, rather
    // than only once the tab is entered again.
    Uploaded()();
    return;
  }
  FailUpload({});
  const std::string result = s_result;
  ShowMessageBox(Format(kSendFailed, s_errMsg), {.a_callbacks = {{this, [this, result] { SaveToGallery(result); }}}});
}

// A slot of its own: a bare Event<void()> shared one with the leaflet mall's tutorial events, so an upload ran their
// steps and a tutorial step reloaded the home page's videos.
struct UploadedEvent : Event<void()> {};

Event<void()>& UIMakeVideo_upload::Uploaded() { return PerRun<UploadedEvent>(); }

void UIMakeVideo_upload::SaveToGallery(const std::string& result) {
  const std::string video = ResultFile();
  if (Files::Exists(video)) {
    const std::string name =
        Replace(Format("{0}_{1}", DateTime::Now().ToString("yyyy_MM_dd_HHmmss"), Time::UnscaledNow()), ".", "");
    const std::string album = Files::Combine(Use<DataFolders>().persistent, kGalleryAlbum);
    try {
      Files::CreateFolder(album);
      Files::Copy(video, Files::Combine(album, name + ".mp4"));
      Log::Info("UIMakeVideo_upload>SaveToGallery " + name + ".mp4");
    } catch (const FileError& error) {
      Log::Warning(std::string("UIMakeVideo_upload>SaveToGallery ") + error.what());
    }
  }
  if (result == "login_changing") DataModule::GetInstance()->RetryLogin();
}

void UIMakeVideo_upload::FailUpload(const std::string& s_errMsg) {
  _uploading = false;
  btn_upload->SetInteractable(true);
  InvisibleLoadingMsg();
  if (!s_errMsg.empty()) ShowMakerNotice(s_errMsg);
}

void UIMakeVideo_upload::InvisibleLoadingMsg() {
  if (progressLoading) progressLoading->HideProgress();
  progressLoading = nullptr;
}

void UIMakeVideo_upload::GotoMyPage(bool b_afterUpload) {
  if (const auto maker = Maker()) maker->LaunchPanel(false, b_afterUpload);
}

}  // namespace Trovi
