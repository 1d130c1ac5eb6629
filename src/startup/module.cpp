#include "startup/module.h"

#include "api/needs.h"
#include "api/system.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/per_run.h"
#include "engine/scene/gallery.h"
#include "engine/scene/scenes.h"
#include "platform/permissions.h"
#include "startup/account/ui_change_nickname_popup.h"
#include "startup/account/ui_change_password_popup.h"
#include "startup/device/custom_android_native.h"
#include "startup/device/local_notification.h"
#include "startup/device/plugin_manager.h"
#include "startup/device/qv_push_service_manager.h"
#include "startup/device/ui_push_noti.h"
#include "startup/login/login_cache_data.h"
#include "startup/login/ui_login_popup.h"
#include "startup/older/registration.h"
#include "startup/password_reset/ui_password_find_popup.h"
#include "startup/settings/registration.h"
#include "startup/sign_up/ui_sign_up_popup.h"
#include "startup/splash/splash_scene_manager.h"

namespace Trovi {
namespace {

struct StoredLogin final : API::LoginKeeper {
  void WriteLoginInfo(const API::LoginData& data, const std::string& id) override {
    LoginCacheData::WriteLoginInfo(data, id, false);
  }
  void WriteLoginToken(const std::string& token) override { LoginCacheData::WriteLoginToken(token); }
  void EraseLogin() override { LoginCacheData::EraseLogin(); }
};

struct StartupPopups final : API::AccountPopups {
  void OpenLogin() override {
    if (!FindOpenPopup<UILoginPopUp>()) ShowPopup<UILoginPopUp>();
  }
  void CloseLogin() override { HidePopup<UILoginPopUp>(); }
  void CloseChangePassword() override { HidePopup<UIChangePasswordPopUp>(); }
  void CloseChangeNickName() override { HidePopup<UIChangeNickNamePopUp>(); }
};

struct PushStopper final : API::PushListener {
  void Stop() override {
    // The engine frees every object at the end of the frame, not at once: the service is gone by the next frame.
    if (const auto push = QVPushServiceManager::Instance()) push->Object()->Destroy();
  }
};

struct DeviceChecks final : API::AbusingAppCheck, MockLocationCheck {
  void CheckAbusingApp(const std::vector<std::string>& apps, const std::vector<std::string>& autoClickers) override {
    CustomAndroidNative::GetInstance()->CheckAbusingApp(apps, autoClickers);
  }
  void areThereMockPermissionApps() override { CustomAndroidNative::GetInstance()->areThereMockPermissionApps(); }
};

void AddDeviceGalleryEntries() {
  AddToGallery({"startup/head_up_toast", [] {
                  LocalNotification::SendHeadUpNotification(0, 0, "보스 출현!",
                                                            "시청 앞에 도깨비가 나타났어요. 지금 도전해 보세요",
                                                            Color::White(), true, true, true, "", "", "default");
                }});
  AddToGallery({"startup/push_banner",
                [] { UIPushNoti::GetInstance()->OnNotification("출석 체크", "오늘의 출석 보상을 받아 가세요"); }});
  AddToGallery({"startup/permission_sheet", [] { Use<Permissions>().Request(Permissions::kContacts, nullptr); }});
}

void AddPasswordResetGalleryEntries() {
  using enum UIPasswordFindPopUp::LAYER_TYPE;
  const std::pair<const char*, UIPasswordFindPopUp::LAYER_TYPE> layers[] = {
      {"", PHONE_NUMBER_TYPE}, {"_code", CERTIRY_TYPE}, {"_password", PASSWORD_TYPE}};
  for (const auto& [suffix, layer] : layers) {
    const auto open = [layer] {
      ShowPopup<UIPasswordFindPopUp>()->ChangeLayer(layer, {"01012345678", "482913", "walker@trovi.example"});
    };
    AddToGallery({std::string("startup/password_reset") + suffix, Action::Unowned(open)});
  }
}

void AddGalleryEntries() {
  AddDeviceGalleryEntries();
  AddToGallery({"startup/welcome", [] { Scenes::Load("SplashScene_new"); }, GalleryEntry::Stage::Empty, 4});
  for (int page = 0; page < 4; ++page) {
    const auto open = [page] { ShowPopup<UISignUpPopUp>()->ChangeState(static_cast<UISignUpPopUp::STATE_TYPE>(page)); };
    AddToGallery({"startup/sign_up_" + std::to_string(page + 1), Action::Unowned(open)});
  }
  AddPasswordResetGalleryEntries();
  AddToGallery({"startup/login",
                [] {
                  GlobalConfig::GetInstance()->SetFirstUsingUser(0);
                  Scenes::Load("SplashScene_new");
                },
                GalleryEntry::Stage::Empty, 4});
}

}  // namespace

void RegisterStartupModule() {
  RegisterComponents<SplashSceneManager, UILoginPopUp, UISignUpPopUp, UIPasswordFindPopUp>();
  RegisterComponents<QVPushServiceManager, PluginManager, CustomAndroidNative, UIPushNoti>();
  Provide<API::PushListener>(std::make_shared<PushStopper>());
  const auto checks = std::make_shared<DeviceChecks>();
  Provide<API::AbusingAppCheck>(checks);
  Provide<MockLocationCheck>(checks);
  Provide<API::LoginKeeper>(std::make_shared<StoredLogin>());
  Provide<API::AccountPopups>(std::make_shared<StartupPopups>());
  AddGalleryEntries();
  RegisterAccountScreens();
  RegisterOlderStartup();
}

}  // namespace Trovi
