#pragma once

#include <cstdint>
#include <string>

#include "core/events/event_dispatcher.h"
#include "core/popup/popup_list_manager.h"

namespace engine {
class Canvas;
}

namespace Trovi {

class UIMakeVideo_PanelBase;
class UIMakeVideo_popupBase;
class UIMakeVideo_permissionPanel;
class UIMakeVideo_recordVideo;
class MakerCameraPicture;

// The video maker: one screen over the scene's popups holding four sliding panels (permission, record, preview,
// upload) and three popups (sound, import, volume). It is made on demand and destroyed shortly after it closes.
class UIMakeVideo final : public EventDispatcher {
 public:
  enum class SCENE_STATE : int32_t {
    INIT = 0,
    PERMISSION_CHECK = 1,
    RECORD_VIDEO = 2,
    VIEW_RECORD_VIDEO = 3,
    UPDATE_PANEL = 4,
    END_PANEL = 5,
  };
  enum class MAKE_VIDEO_TYPE : int32_t { NONE = 0, SCREEN_CAPTURE = 1, IMPORT_MEDIA = 2, RECORD_DUET = 3 };
  enum class POPUP_GENRE : int32_t { SELECT_SND = 0, IMPORT_MEDIA = 1, VOLUME_CONTROL = 2 };
  enum class PARTICIPATE_EVENT_TYPE : int32_t { NORMAL = 0, CHALLENGE_HASHTAG = 1 };

  static constexpr const char* kPrefab = "Prefabs/UIMakeVideo/obj_makeVideoPrefabs";
  static constexpr const char* kRootName = "obj_uiMakeVideo";
  static constexpr double kDestroySeconds = 0.2;

  // The live maker, made when there is none; null, after a notice, in a scene without a popup manager.
  static Ref<UIMakeVideo> GetInstance();
  // The live maker, never made.
  static Ref<UIMakeVideo> Existing();
  // From the moment a maker exists until it is destroyed, closed or not.
  static bool IsActive();
  static void ChangeMakeVideoType(MAKE_VIDEO_TYPE type);
  static MAKE_VIDEO_TYPE makeVideoType();
  // Opens the maker beside that member's video.
  static void MakeDuet(std::string s_duetVideoURL);
  // Only names the video that the next duet plays beside the camera.
  static void SetDuetVideoURL(std::string s_duetVideoURL);
  static const std::string& DuetVideoURL();

  // Raised as a maker opens (true) and as it closes (false, with whether an upload closed it).
  static Event<void(bool b_show, bool b_afterUpload)>& OnLaunchPanel();

  // Opens or closes the maker. The mode outlives it: a maker opened after a duet is a duet again.
  void LaunchPanel(bool b_show, bool b_afterUpload = false);
  void LetsParticipateHashtag(std::string s_hashTag);
  void GotoForwardPanel();
  // Only from the preview on.
  void GotoPrevPanel();
  void ActivePanel(SCENE_STATE state, bool b_forward);
  void LaunchPopup(POPUP_GENRE genre);
  // The camera picture shows, and runs, only on the permission and record panels.
  void UpdateARCameraObj();
  void SetVisibleWebcam(bool visible);
  void InitARCamera();
  bool IsScreenCaptureType() const { return makeVideoType() == MAKE_VIDEO_TYPE::SCREEN_CAPTURE; }
  bool IsDuetMode() const { return makeVideoType() == MAKE_VIDEO_TYPE::RECORD_DUET; }
  // May a background sound that has just arrived start playing.
  bool IsPossibleBGSndAfterRemoteSndDownload() const;
  // The maker's entry on the back-key list.
  bool ClosePopupPanelFromPopupListManager(bool b_fromEscapeKey);
  void OnCloseImportMediaPanel();

  SCENE_STATE currentState() const { return _currentState; }
  SCENE_STATE preActiveState() const { return _preActiveState; }
  PARTICIPATE_EVENT_TYPE participateType() const { return _participateType; }
  const std::string& s_challengeHashtagName() const { return _challengeHashtagName; }
  Ref<UIMakeVideo_PanelBase> currentActivePanel() const { return _currentActivePanel; }
  bool IsOpen() const;

  Ref<UIMakeVideo_PanelBase> panel_permission;
  Ref<UIMakeVideo_PanelBase> panel_recordVideo;
  Ref<UIMakeVideo_PanelBase> panel_viewRecordVideo;
  Ref<UIMakeVideo_PanelBase> panel_uploadVideo;
  Ref<UIMakeVideo_popupBase> popup_selectSnd;
  Ref<UIMakeVideo_popupBase> popup_importMedia;
  Ref<UIMakeVideo_popupBase> popup_volumeControl;
  Ref<MakerCameraPicture> arCameraCTL;
  Ref<Canvas> canvas;
  Event<void(SCENE_STATE)> cb_changeActivePanel;

  // The first component on the maker's template that implements that interface (maker_links.h), or null.
  template <class Link>
  Link* FindLink() const {
    for (const auto& component : Object()->GetComponentsInChildren<Component>()) {
      if (auto* link = dynamic_cast<Link*>(component.Get())) return link;
    }
    return nullptr;
  }

  // The panels by their own classes, or null.
  Ref<UIMakeVideo_permissionPanel> PermissionPanel() const;
  Ref<UIMakeVideo_recordVideo> RecordPanel() const;

 private:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

  void SetInit();
  void SetStage();
  void AnsweredPermission(bool b_hasAllPermission);
  Ref<SceneObject> Root() const;
  Ref<UIMakeVideo_PanelBase> PanelOf(SCENE_STATE state) const;
  Ref<UIMakeVideo_popupBase> PopupOf(POPUP_GENRE genre) const;
  CloseCallback CloseEntry() { return {this, &UIMakeVideo::ClosePopupPanelFromPopupListManager}; }
  void DestroyIfStillClosed();

  SCENE_STATE _currentState = SCENE_STATE::INIT;
  SCENE_STATE _preActiveState = SCENE_STATE::INIT;
  PARTICIPATE_EVENT_TYPE _participateType = PARTICIPATE_EVENT_TYPE::NORMAL;
  std::string _challengeHashtagName;
  Ref<UIMakeVideo_PanelBase> _currentActivePanel;
  bool _closing = false;
  int _pendingDestructions = 0;
};

// What the maker's parts ask of the clip being made.
class UIMakeVideoUtil {
 public:
  // The file the thumbnail is taken from: the first segment of a recording, or the imported file; empty otherwise.
  static std::string GetExtractThumbnailTargetPath();
};

}  // namespace Trovi
