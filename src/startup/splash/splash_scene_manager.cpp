#include "startup/splash/splash_scene_manager.h"

#include "core/scene/scene_controller.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "shop/boxes/rewarded_ad_manager.h"
#include "startup/splash/splash_states.h"

namespace Trovi {

SplashSceneManager::SplashSceneManager() = default;
SplashSceneManager::~SplashSceneManager() = default;

void SplashSceneManager::Awake() {
  MonoSingleton::Awake();
  TitleText = Child<Text>("TitleText");
  _percentText = Child<Text>("PercentText");
  _loadingInfoPanel = Child("LoadingInfoPanel");
  LogoRect = Child("LogoRect");
}

void SplashSceneManager::Start() {
  // The desktop's scenes are QML, compiled at their first load where a phone ships them built: compiled aside while the
  // member logs in, the switch to the home page does not stall frames for it.
  SceneController::PrepareScene(SCENE_GENRE::MainScene);
  RewardedAdManager::Instance()->InitADS();
  _stateArray.push_back(std::make_unique<OBBCheckState>(this, "추가 리소스 확인 중..."));
  _stateArray.push_back(std::make_unique<VersionCheckState>(this, "앱 버젼 체크 중..."));
  _stateArray.push_back(std::make_unique<AppConfigState>(this, "설정 파일 체크 중..."));
  _stateArray.push_back(std::make_unique<ShopDataState>(this, "상점 데이터 체크 중..."));
  _stateArray.push_back(std::make_unique<LoginState>(this, "로그인 중..."));
  ChangeState(STATE_TYPE::OBB_CHECK_TYPE);
}

void SplashSceneManager::ChangeState(STATE_TYPE stateType) {
  const int index = static_cast<int>(stateType);
  if (_curState) _curState->ExitState();
  _curState = _stateArray.at(index).get();
  _curState->EnterState();

  // After entering, so a state that moves on at once leaves its own figure standing.
  const int percent = (index + 1) * 100 / static_cast<int>(STATE_TYPE::MAX_TYPE);
  _percentText->SetText(Format("{0} %", percent));
  if (percent >= 100) _loadingInfoPanel->SetActive(false);
}

// Once there, the logo is held in place every frame for as long as the object running the move lives. A logo that
// starts above its place is left where it is.
Routine SplashSceneManager::MoveUpLogoPanel() {
  const Ref<SceneObject> logo = LogoRect;
  Vector3 origin = logo->LocalPosition();
  origin.z = 0;
  const Vector3 destination(0, _logoYPos);
  float t = 0;
  // The logo can go with its scene while the popup running the move is still active: then the move ends, not throws.
  while (logo && logo->LocalPosition().y <= _logoYPos) {
    logo->SetLocalPosition(Lerp(origin, destination, t));
    // This frame's time, before the wait: a move started in a frame counts that frame.
    t += static_cast<float>(Time::Delta()) * _logoMoveSpeed;
    co_await NextFrame();
  }
}

}  // namespace Trovi
