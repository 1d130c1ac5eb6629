#include "startup/splash/splash_states.h"

#include "api/system.h"
#include "core/config/global_config.h"
#include "core/popup/ui_popup_manager.h"
#include "net/command/web_net_manager.h"
#include "net/tables/data_table_downloader.h"
#include "net/tables/lookups.h"
#include "net/tables/table_sync.h"
#include "shop/purchase/iap_manager.h"
#include "startup/login/log_in.h"
#include "startup/login/login_cache_data.h"
#include "startup/login/ui_login_popup.h"

namespace Trovi {

using STATE_TYPE = SplashSceneManager::STATE_TYPE;

void SplashSceneStateBase::EnterState() { _sceneManager->TitleText->SetText(_title); }

void OBBCheckState::EnterState() {
  SplashSceneStateBase::EnterState();
  _sceneManager->ChangeState(STATE_TYPE::VERSION_CHECK_TYPE);
}

void VersionCheckState::EnterState() {
  SplashSceneStateBase::EnterState();
  auto& api = GetApi<API::GetAppVersion>();
  api.CompleteMsg = {this, &VersionCheckState::CompleteGetAppVersion};
  api.Request();
}

void VersionCheckState::CompleteGetAppVersion() { _sceneManager->ChangeState(STATE_TYPE::APP_CONFIG_TYPE); }

void AppConfigState::EnterState() {
  SplashSceneStateBase::EnterState();
  auto& api = GetApi<API::GetAppConfig>();
  api.CompleteMsg = {this, &AppConfigState::CompleteGetAppConfig};
  api.Request();
}

void AppConfigState::CompleteGetAppConfig() { _sceneManager->ChangeState(STATE_TYPE::SHOP_DATA_TYPE); }

void ShopDataState::EnterState() {
  SplashSceneStateBase::EnterState();
  auto& api = GetApi<API::CheckDataVersion>();
  FillTableVersions(api.RequestData());
  api.CompleteMsg = {this, &ShopDataState::CompleteVersionCheck};
  api.Request();
}

void ShopDataState::CompleteVersionCheck(const API::CheckDataVersionResponse& response) {
  if (!NamesAnyTable(response)) return ChangeState();
  const auto downLoader = SceneObject::Create("DataTableDownLoader")->AddComponent<DataTableDownLoader>();
  downLoader->CompleteMsg = {this, &ShopDataState::CompleteDataTableDownLoad};
  DownLoadNamedTables(*downLoader, response);
}

// A table that cannot be written is left out and the rest go on: the last one written still moves start-up on, behind
// the write notice that quits the app.
void ShopDataState::CompleteDataTableDownLoad(std::shared_ptr<DataTableList> dataTableList, const std::string& /*url*/,
                                              int queueCnt) {
  if (StoreTable(std::move(dataTableList)) && queueCnt == 0) ChangeState();
}

// The login goes on at once, without waiting for the store.
void ShopDataState::ChangeState() {
  IAPManager::Instance()->InitializePurchasing(ProductCodes());
  _sceneManager->ChangeState(STATE_TYPE::LOGIN_TYPE);
}

void LoginState::EnterState() {
  SplashSceneStateBase::EnterState();
  const std::optional<std::string> token = LoginCacheData::StoredToken();
  if (token && GlobalConfig::GetInstance()->GetAutoLoginOption()) {
    LogIn(LoginCacheData::StoredId(), *token);
  } else {
    ShowPopup<UILoginPopUp>();
  }
}

}  // namespace Trovi
