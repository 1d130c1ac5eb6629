#include "video_maker/permission/ui_make_video_permission_panel.h"

#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/ui/button.h"
#include "platform/media_picker.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {
namespace {

using platform::Permissions;

std::string_view AndroidName(UIMakeVideo_permissionPanel::PERMISSION_PROP prop) {
  switch (prop) {
    case UIMakeVideo_permissionPanel::PERMISSION_PROP::CAMERA:
      return Permissions::kCamera;
    case UIMakeVideo_permissionPanel::PERMISSION_PROP::MICROPHONE:
      return Permissions::kMicrophone;
  }
  return {};
}

constexpr double kSettingsLookSeconds = 0.1;

// Drawn above the maker, as its own notices are.
void ShowMakerNotice(UINoticePopUp::BUTTON_TYPE type, std::string message, Action yes = nullptr) {
  ShowPopup<UINoticePopUp>({.Type = type,
                            .Callbacks = {std::move(yes)},
                            .Message = std::move(message),
                            .NoticeType = UINoticePopUp::NoticeType::QUARNO});
}

}  // namespace

bool UIMakeVideo_permissionPanel::HasPermission(PERMISSION_PROP prop) {
  const std::string_view name = AndroidName(prop);
  return name.empty() || Use<Permissions>().IsGranted(name);
}

bool UIMakeVideo_permissionPanel::HasAllPermission() {
  return HasPermission(PERMISSION_PROP::CAMERA) && HasPermission(PERMISSION_PROP::MICROPHONE);
}

// Each request waits for the phone's answer rather than reading a tenth of a second later: a dialog still open then
// would read as a refusal.
void UIMakeVideo_permissionPanel::ChkDevicePermission(Callback<void(bool)> cb_func) {
  _checked = std::move(cb_func);
  if (HasPermission(PERMISSION_PROP::CAMERA)) return CheckMicrophone();
  Use<Permissions>().Request(Permissions::kCamera, {this, &UIMakeVideo_permissionPanel::CheckedCamera});
}

void UIMakeVideo_permissionPanel::CheckedCamera(Answer /*answer*/) { CheckMicrophone(); }

void UIMakeVideo_permissionPanel::CheckMicrophone() {
  if (!HasPermission(PERMISSION_PROP::MICROPHONE)) {
    return Use<Permissions>().Request(Permissions::kMicrophone,
                                      {this, &UIMakeVideo_permissionPanel::CheckedMicrophone});
  }
  CheckedMicrophone(Answer::Granted);
}

void UIMakeVideo_permissionPanel::CheckedMicrophone(Answer /*answer*/) {
  AfterCheckPermission();
  const Callback<void(bool)> checked = std::exchange(_checked, nullptr);
  // Both are read afresh, the camera too: a camera allowed while the microphone was asked would otherwise show the
  // panel with both allowed and neither button pressable.
  if (checked) checked(HasAllPermission());
}

void UIMakeVideo_permissionPanel::AddEvent() {
  btn_cameraPermission = Object()->Find<Button>("btn_cameraPermission");
  btn_microphonePermission = Object()->Find<Button>("btn_microphonePermission");
  if (btn_prev) {
    btn_prev->OnClick.Add(this, [this] {
      if (const auto maker = Maker()) maker->LaunchPanel(false, false);
      PlayClick();
    });
  }
  if (btn_next) {
    btn_next->OnClick.Add(this, [this] {
      // Only with both allowed: the record panel has no way back here, so forward without them would leave the
      // player with no camera picture or sound and nothing left that asks for them.
      if (HasAllPermission()) {
        OnClickNextBtn();
      } else {
        AfterPermissionBtnAction(false);
      }
      PlayClick();
    });
  }
  if (btn_cameraPermission) btn_cameraPermission->OnClick.Add(this, [this] { Press(PERMISSION_PROP::CAMERA); });
  if (btn_microphonePermission) {
    btn_microphonePermission->OnClick.Add(this, [this] { Press(PERMISSION_PROP::MICROPHONE); });
  }
  // The opening check ends before the panel first starts, while it had no buttons to set.
  UpdateButtons();
}

void UIMakeVideo_permissionPanel::Press(PERMISSION_PROP prop) {
  RequestPermissionFromBtn(prop);
  PlayClick();
}

void UIMakeVideo_permissionPanel::RequestPermissionFromBtn(PERMISSION_PROP chkProp) {
  const std::string_view name = AndroidName(chkProp);
  if (name.empty()) return;
  Use<Permissions>().Request(name, {this, [this, chkProp](Answer /*answer*/) {
                                      // The request ends with the panel: an answer after its hide asks nothing more.
                                      if (Object()->ActiveInHierarchy())
                                        AfterPermissionBtnAction(HasPermission(chkProp));
                                    }});
}

void UIMakeVideo_permissionPanel::AfterPermissionBtnAction(bool b_earnPermission) {
  if (!b_earnPermission) {
    ShowMakerNotice(UINoticePopUp::BUTTON_TYPE::TWO_BUTTON_TYPE, kRefusedNotice,
                    {this, &UIMakeVideo_permissionPanel::OpenSettingPanel});
  } else {
    GoRecordWhenAllowed();
  }
  AfterCheckPermission();
}

void UIMakeVideo_permissionPanel::AfterCheckPermission() {
  UpdateButtons();
  // The camera picture can run behind the panel while the microphone is still to be decided.
  if (HasPermission(PERMISSION_PROP::CAMERA) && !HasPermission(PERMISSION_PROP::MICROPHONE)) {
    if (const auto maker = Maker()) maker->InitARCamera();
  }
}

void UIMakeVideo_permissionPanel::UpdateButtons() {
  if (btn_cameraPermission) btn_cameraPermission->SetInteractable(!HasPermission(PERMISSION_PROP::CAMERA));
  if (btn_microphonePermission) {
    btn_microphonePermission->SetInteractable(!HasPermission(PERMISSION_PROP::MICROPHONE));
  }
}

void UIMakeVideo_permissionPanel::OpenSettingPanel() {
  // The gallery's plugin is what opens the app's page in the phone's settings.
  if (!Use<platform::MediaPicker>().OpenSettings()) {
    return ShowMakerNotice(UINoticePopUp::BUTTON_TYPE::ONE_BUTTON_TYPE, kNoSettingsNotice);
  }
  After(kSettingsLookSeconds, {this, [this] {
                                 AfterCheckPermission();
                                 GoRecordWhenAllowed();
                               }});
}

void UIMakeVideo_permissionPanel::GoRecordWhenAllowed() {
  if (!HasAllPermission()) return;
  if (const auto maker = Maker()) maker->ActivePanel(UIMakeVideo::SCENE_STATE::RECORD_VIDEO, true);
}

// The app's return to the front reaches the scene as the end of a pause, the one focus change this engine tells; the
// phone's permission dialog answers through its own request.
void UIMakeVideo_permissionPanel::OnApplicationPause(bool paused) {
  if (paused || !Object()->ActiveInHierarchy()) return;
  UpdateButtons();
  GoRecordWhenAllowed();
}

}  // namespace Trovi
