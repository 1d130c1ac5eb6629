#pragma once

#include <memory>
#include <string>

#include "startup/splash/splash_scene_manager.h"

namespace Trovi {

namespace API {
struct CheckDataVersionResponse;
}
class DataTableList;

// One step of start-up. Only a good reply moves on; after any other the player stays on the command's notice.
class SplashSceneStateBase : public Tracked {
 public:
  SplashSceneStateBase(Ref<SplashSceneManager> sceneManager, std::string title)
      : _sceneManager(std::move(sceneManager)), _title(std::move(title)) {}

  // Shows the title. Overrides call this first.
  virtual void EnterState();
  virtual void ExitState() {}

 protected:
  Ref<SplashSceneManager> _sceneManager;

 private:
  std::string _title;
};

// This build has no expansion file, so there is nothing to check.
class OBBCheckState final : public SplashSceneStateBase {
 public:
  using SplashSceneStateBase::SplashSceneStateBase;
  void EnterState() override;
};

// Learns the server's addresses, and stops an app that is too old.
class VersionCheckState final : public SplashSceneStateBase {
 public:
  using SplashSceneStateBase::SplashSceneStateBase;
  void EnterState() override;

 private:
  void CompleteGetAppVersion();
};

class AppConfigState final : public SplashSceneStateBase {
 public:
  using SplashSceneStateBase::SplashSceneStateBase;
  void EnterState() override;

 private:
  void CompleteGetAppConfig();
};

// Brings the data tables up to date and opens the store.
class ShopDataState final : public SplashSceneStateBase {
 public:
  using SplashSceneStateBase::SplashSceneStateBase;
  void EnterState() override;

 private:
  void CompleteVersionCheck(const API::CheckDataVersionResponse& response);
  void CompleteDataTableDownLoad(std::shared_ptr<DataTableList> dataTableList, const std::string& url, int queueCnt);
  void ChangeState();
};

// Logs in with the stored token, or asks the player to. The login's reply takes the app on from there.
class LoginState final : public SplashSceneStateBase {
 public:
  using SplashSceneStateBase::SplashSceneStateBase;
  void EnterState() override;
};

}  // namespace Trovi
