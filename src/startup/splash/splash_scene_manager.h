#pragma once

#include <memory>
#include <vector>

#include "core/singleton.h"
#include "engine/ui/text.h"

namespace Trovi {

class SplashSceneStateBase;

// Runs the start-up steps in order, on every load of the splash scene, and shows how far they have come.
class SplashSceneManager final : public MonoSingleton<SplashSceneManager> {
 public:
  enum class STATE_TYPE { OBB_CHECK_TYPE, VERSION_CHECK_TYPE, APP_CONFIG_TYPE, SHOP_DATA_TYPE, LOGIN_TYPE, MAX_TYPE };

  SplashSceneManager();
  ~SplashSceneManager() override;

  void ChangeState(STATE_TYPE stateType);
  // Slides the logo up, to make room for the login panel.
  Routine MoveUpLogoPanel();

  Ref<Text> TitleText;
  Ref<SceneObject> LogoRect;

 private:
  void Awake() override;
  void Start() override;

  std::vector<std::unique_ptr<SplashSceneStateBase>> _stateArray;
  Ref<SplashSceneStateBase> _curState;
  Ref<Text> _percentText;
  Ref<SceneObject> _loadingInfoPanel;
  float _logoYPos = 480;
  float _logoMoveSpeed = 2;  // of the whole way, per second
};

}  // namespace Trovi
