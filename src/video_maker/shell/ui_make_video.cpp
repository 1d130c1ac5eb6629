#include "video_maker/shell/ui_make_video.h"

#include "core/config/global_config.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/sound/sound_center.h"
#include "engine/base/per_run.h"
#include "engine/ui/canvas.h"
#include "video_maker/duet/ui_make_video_duet.h"
#include "video_maker/permission/ui_make_video_permission_panel.h"
#include "video_maker/record/ui_make_video_record_video.h"
#include "video_maker/shell/maker_camera_picture.h"
#include "video_maker/shell/maker_links.h"
#include "video_maker/shell/panel_base.h"
#include "video_maker/shell/popup_base.h"

namespace Trovi {
namespace {

// What outlives a maker: the live one and the mode. The duet partner's address is the duet's own.
struct MakerGlobals {
  Ref<UIMakeVideo> instance;
  UIMakeVideo::MAKE_VIDEO_TYPE type = UIMakeVideo::MAKE_VIDEO_TYPE::NONE;
};

MakerGlobals& Globals() { return PerRun<MakerGlobals>(); }

using LaunchEvent = Event<void(bool, bool)>;

template <class T>
Ref<T> ComponentOf(const Ref<SceneObject>& canvasObject, std::string_view name) {
  const Ref<SceneObject> object = canvasObject->Find(name);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

Ref<UIMakeVideo> UIMakeVideo::Existing() {
  const Ref<UIMakeVideo>& live = Globals().instance;
  return live && !live->Object()->IsDoomed() ? live : nullptr;
}

Ref<UIMakeVideo> UIMakeVideo::GetInstance() {
  if (const auto live = Existing()) return live;
  const auto popups = UIPopupManager::Instance();
  if (!popups) {
    // Not through the maker's own notice: with no popup manager here it waits for a scene that can show it.
    ShowNoticeAboveVideo("::Exception UIMakeVideo>GetInstance uipopupmanager is null !");
    return nullptr;
  }
  const Ref<SceneObject> root = SceneObject::Instantiate(kPrefab, popups->Object());
  if (!root) return nullptr;
  root->SetName(kRootName);
  root->SetLocalPosition(Vector3{});
  const Ref<SceneObject> canvasObject = root->Find("Canvas");
  const auto maker = canvasObject ? canvasObject->GetComponent<UIMakeVideo>() : nullptr;
  if (!maker || !canvasObject->GetComponent<Canvas>()) {
    // Left in place, a root with no maker would lie over the popups with nothing to close it.
    Log::Fault("UIMakeVideo>GetInstance: the template has no canvas carrying the maker");
    root->Destroy();
    return nullptr;
  }
  Globals().instance = maker;
  maker->canvas = canvasObject->GetComponent<Canvas>();
  return maker;
}

bool UIMakeVideo::IsActive() { return Existing() != nullptr; }

void UIMakeVideo::ChangeMakeVideoType(MAKE_VIDEO_TYPE type) { Globals().type = type; }

UIMakeVideo::MAKE_VIDEO_TYPE UIMakeVideo::makeVideoType() { return Globals().type; }

void UIMakeVideo::MakeDuet(std::string s_duetVideoURL) {
  SetDuetVideoURL(std::move(s_duetVideoURL));
  ChangeMakeVideoType(MAKE_VIDEO_TYPE::RECORD_DUET);
  if (const auto maker = GetInstance()) maker->LaunchPanel(true, false);
}

void UIMakeVideo::SetDuetVideoURL(std::string s_duetVideoURL) {
  UIMakeVideo_duet::s_duetVideoURL() = std::move(s_duetVideoURL);
}

const std::string& UIMakeVideo::DuetVideoURL() { return UIMakeVideo_duet::s_duetVideoURL(); }

void UIMakeVideo::Awake() {
  if (!Globals().instance || Globals().instance->Object()->IsDoomed()) Globals().instance = this;
  if (Globals().type == MAKE_VIDEO_TYPE::NONE) Globals().type = MAKE_VIDEO_TYPE::SCREEN_CAPTURE;
  canvas = GetComponent<Canvas>();
  const Ref<SceneObject> self = Object();
  panel_permission = ComponentOf<UIMakeVideo_PanelBase>(self, "panel_permission");
  panel_recordVideo = ComponentOf<UIMakeVideo_PanelBase>(self, "panel_recordVideo");
  panel_viewRecordVideo = ComponentOf<UIMakeVideo_PanelBase>(self, "panel_viewRecordVideo");
  panel_uploadVideo = ComponentOf<UIMakeVideo_PanelBase>(self, "panel_uploadVideo");
  popup_selectSnd = ComponentOf<UIMakeVideo_popupBase>(self, "popup_selectSnd");
  popup_importMedia = ComponentOf<UIMakeVideo_popupBase>(self, "popup_importMedia");
  popup_volumeControl = ComponentOf<UIMakeVideo_popupBase>(self, "popup_volumeControl");
  arCameraCTL = ComponentOf<MakerCameraPicture>(self, "arCameraCTL");
  SetInit();
}

void UIMakeVideo::SetInit() {
  for (const auto& panel : {panel_permission, panel_recordVideo, panel_viewRecordVideo, panel_uploadVideo}) {
    if (panel) panel->Object()->SetActive(false);
  }
  for (const auto& popup : {popup_selectSnd, popup_importMedia, popup_volumeControl}) {
    if (popup) popup->Object()->SetActive(false);
  }
}

void UIMakeVideo::OnEnable() { SetStage(); }

void UIMakeVideo::SetStage() {
  _currentActivePanel = nullptr;
  _currentState = SCENE_STATE::INIT;
  PopupListManager::GetInstance()->PushList(CloseEntry());
  SetVisibleWebcam(false);
  PermissionPanel()->ChkDevicePermission({this, &UIMakeVideo::AnsweredPermission});
}

void UIMakeVideo::AnsweredPermission(bool b_hasAllPermission) {
  ActivePanel(b_hasAllPermission ? SCENE_STATE::RECORD_VIDEO : SCENE_STATE::PERMISSION_CHECK, true);
}

void UIMakeVideo::OnDestroy() {
  if (Globals().instance.Get() == this) Globals().instance = nullptr;
  if (const auto backKeys = PopupListManager::GetInstance()) backKeys->RemoveList(CloseEntry());
}

Ref<SceneObject> UIMakeVideo::Root() const {
  const Ref<SceneObject> parent = Object()->Parent();
  return parent ? parent : Object();
}

bool UIMakeVideo::IsOpen() const { return Root()->ActiveSelf() && !_closing; }

Event<void(bool, bool)>& UIMakeVideo::OnLaunchPanel() { return PerRun<LaunchEvent>(); }

void UIMakeVideo::LaunchPanel(bool b_show, bool b_afterUpload) {
  const Ref<SceneObject> root = Root();
  if (b_show) {
    _closing = false;
    if (!canvas) canvas = GetComponent<Canvas>();
    // Opened again before its destruction, it starts over with every panel hidden, as when first opened: the panel it
    // was closed on would otherwise stay on screen beside the one it opens on.
    if (!root->ActiveSelf()) SetInit();
    root->SetActive(true);
    if (canvas) PopupListManager::GetInstance()->UpdateHighestDepth(canvas);
    if (const auto sounds = SoundCenter::GetInstance()) sounds->BGPauseSound(true);
    OnLaunchPanel()(true, false);
    return;
  }
  _closing = true;
  // Closed by a button, the maker would keep its entry on the back-key stack until it is gone, and that entry would
  // take a back press meant for the screen under it.
  PopupListManager::GetInstance()->RemoveList(CloseEntry());
  // An imported file belongs to the maker that took it: left as is, the next maker's recording would be uploaded as an
  // import with no file and no thumbnail. A duet stays a duet.
  if (makeVideoType() == MAKE_VIDEO_TYPE::IMPORT_MEDIA) ChangeMakeVideoType(MAKE_VIDEO_TYPE::SCREEN_CAPTURE);
  root->SetActive(false);
  ++_pendingDestructions;
  GlobalConfig::GetInstance()->After(kDestroySeconds, {this, &UIMakeVideo::DestroyIfStillClosed});
  OnLaunchPanel()(false, b_afterUpload);
}

void UIMakeVideo::DestroyIfStillClosed() {
  // A maker opened again meanwhile stays; one closed again goes 0.2 s after that last close, not the first one, which
  // would end its presence while the network's quit notices must still keep away.
  if (--_pendingDestructions == 0 && _closing) Root()->Destroy();
}

void UIMakeVideo::LetsParticipateHashtag(std::string s_hashTag) {
  _participateType = PARTICIPATE_EVENT_TYPE::CHALLENGE_HASHTAG;
  _challengeHashtagName = std::move(s_hashTag);
  LaunchPanel(true, false);
}

// A job that ends once the maker has been closed, as a duet's merge after the back key, moves it on to no panel: the
// hidden panels have never woken.
void UIMakeVideo::GotoForwardPanel() {
  if (_closing || _currentState == SCENE_STATE::END_PANEL) return;
  ActivePanel(static_cast<SCENE_STATE>(static_cast<int32_t>(_currentState) + 1), true);
}

void UIMakeVideo::GotoPrevPanel() {
  if (_currentState <= SCENE_STATE::RECORD_VIDEO) return;
  ActivePanel(static_cast<SCENE_STATE>(static_cast<int32_t>(_currentState) - 1), false);
}

Ref<UIMakeVideo_PanelBase> UIMakeVideo::PanelOf(SCENE_STATE state) const {
  switch (state) {
    case SCENE_STATE::PERMISSION_CHECK:
      return panel_permission;
    case SCENE_STATE::RECORD_VIDEO:
      return panel_recordVideo;
    case SCENE_STATE::VIEW_RECORD_VIDEO:
      return panel_viewRecordVideo;
    case SCENE_STATE::UPDATE_PANEL:
      return panel_uploadVideo;
    default:
      return _currentActivePanel;
  }
}

void UIMakeVideo::ActivePanel(SCENE_STATE state, bool b_forward) {
  if (state == _currentState) {
    Log::Debug("UIMakeVideo>ActivePanel: already in that state");
    return;
  }
  _preActiveState = _currentState;
  _currentState = state;
  if (_currentActivePanel) _currentActivePanel->LaunchPanel(false, b_forward);
  _currentActivePanel = PanelOf(state);
  if (state == SCENE_STATE::RECORD_VIDEO && arCameraCTL) arCameraCTL->SetInitWebcamTexture();
  UpdateARCameraObj();
  if (_currentActivePanel) _currentActivePanel->LaunchPanel(true, b_forward);
  cb_changeActivePanel(_currentState);
}

void UIMakeVideo::UpdateARCameraObj() {
  const bool shown = _currentState == SCENE_STATE::PERMISSION_CHECK || _currentState == SCENE_STATE::RECORD_VIDEO;
  SetVisibleWebcam(shown);
  if (shown && arCameraCTL) arCameraCTL->SetPause(false);
}

void UIMakeVideo::SetVisibleWebcam(bool visible) {
  if (arCameraCTL) arCameraCTL->SetVisibleWebcam(visible);
}

void UIMakeVideo::InitARCamera() {
  if (arCameraCTL) arCameraCTL->InitARCamera();
}

Ref<UIMakeVideo_popupBase> UIMakeVideo::PopupOf(POPUP_GENRE genre) const {
  switch (genre) {
    case POPUP_GENRE::SELECT_SND:
      return popup_selectSnd;
    case POPUP_GENRE::IMPORT_MEDIA:
      return popup_importMedia;
    case POPUP_GENRE::VOLUME_CONTROL:
      return popup_volumeControl;
  }
  return nullptr;
}

void UIMakeVideo::LaunchPopup(POPUP_GENRE genre) {
  const auto popup = PopupOf(genre);
  if (genre != POPUP_GENRE::SELECT_SND) SetVisibleWebcam(false);
  // Heard however the import popup closes: its "closePanelEvent" comes from its buttons only, and after the back key
  // the record panel would be left without its camera picture.
  if (genre == POPUP_GENRE::IMPORT_MEDIA) popup->OnPopupClosed.Add(this, &UIMakeVideo::OnCloseImportMediaPanel);
  popup->LaunchPanel();
}

// The picture comes back as the panel under the popup shows it, which is the record panel's: shown and unpaused.
void UIMakeVideo::OnCloseImportMediaPanel() {
  if (popup_importMedia) popup_importMedia->OnPopupClosed.Remove(this, &UIMakeVideo::OnCloseImportMediaPanel);
  UpdateARCameraObj();
}

bool UIMakeVideo::IsPossibleBGSndAfterRemoteSndDownload() const {
  if (popup_selectSnd && popup_selectSnd->IsLaunched()) return true;
  if (popup_importMedia && popup_importMedia->IsLaunched()) return popup_importMedia->IsPlayingMedia();
  if (_currentState == SCENE_STATE::VIEW_RECORD_VIDEO || _currentState == SCENE_STATE::RECORD_VIDEO) {
    return _currentActivePanel && _currentActivePanel->IsPlayingMedia();
  }
  return false;
}

bool UIMakeVideo::ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey) {
  if (b_fromEscapeKey) LaunchPanel(false, false);
  return true;
}

std::string UIMakeVideoUtil::GetExtractThumbnailTargetPath() {
  const auto maker = UIMakeVideo::Existing();
  switch (UIMakeVideo::makeVideoType()) {
    case UIMakeVideo::MAKE_VIDEO_TYPE::SCREEN_CAPTURE:
    case UIMakeVideo::MAKE_VIDEO_TYPE::RECORD_DUET: {
      const auto panel = UIMakeVideo_recordVideo::instance();
      if (!panel || panel->GetRecordSegmentFileInfo().empty()) return {};
      return panel->GetRecordSegmentFileInfo().front().s_filePath;
    }
    case UIMakeVideo::MAKE_VIDEO_TYPE::IMPORT_MEDIA: {
      const MakerMediaImport* import = maker ? maker->FindLink<MakerMediaImport>() : nullptr;
      return import ? import->ImportedFile() : std::string();
    }
    case UIMakeVideo::MAKE_VIDEO_TYPE::NONE:
      break;
  }
  return {};
}

Ref<UIMakeVideo_permissionPanel> UIMakeVideo::PermissionPanel() const {
  return panel_permission.As<UIMakeVideo_permissionPanel>();
}

Ref<UIMakeVideo_recordVideo> UIMakeVideo::RecordPanel() const {
  return panel_recordVideo.As<UIMakeVideo_recordVideo>();
}

}  // namespace Trovi
