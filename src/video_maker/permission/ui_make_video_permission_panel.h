#pragma once

#include "platform/permissions.h"
#include "video_maker/shell/panel_base.h"

namespace Trovi {

// The maker's first panel, shown only while the camera or the microphone is not allowed: a button for each missing
// one, a way to the phone's settings after a refusal, and a fresh look whenever the app comes back to the front.
class UIMakeVideo_permissionPanel final : public UIMakeVideo_PanelBase {
 public:
  enum class PERMISSION_PROP { CAMERA = 0, MICROPHONE = 1 };

  static constexpr const char* kRefusedNotice = "권한 허용을 하셔야 이용 가능합니다 !";
  static constexpr const char* kNoSettingsNotice = "앱 설정 팝업을 띄울 수 없습니다 !";

  // Any other value counts as granted.
  static bool HasPermission(PERMISSION_PROP prop);
  static bool HasAllPermission();

  // Asks for each missing permission in turn, the camera first, then tells whether both are granted. Runs on the
  // maker, so that hiding the panel does not stop it.
  void ChkDevicePermission(Callback<void(bool)> cb_func);
  void RequestPermissionFromBtn(PERMISSION_PROP chkProp);
  void AfterPermissionBtnAction(bool b_earnPermission);
  void AfterCheckPermission();
  void OpenSettingPanel();

  void AddEvent() override;

 private:
  using Answer = platform::Permissions::Answer;

  void OnApplicationPause(bool paused) override;
  void CheckedCamera(Answer answer);
  void CheckMicrophone();
  void CheckedMicrophone(Answer answer);
  void UpdateButtons();
  void GoRecordWhenAllowed();
  void Press(PERMISSION_PROP prop);

  Ref<Button> btn_cameraPermission;
  Ref<Button> btn_microphonePermission;
  Callback<void(bool)> _checked;
};

}  // namespace Trovi
