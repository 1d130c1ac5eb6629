#include "ar_games/recognition/recognition_states.h"

#include <cmath>

#include "api/mining.h"
#include "ar_games/recognition/data_set_copy.h"
#include "ar_games/recognition/object_trackable_event_handler.h"
#include "ar_hunt/effects/effect_base.h"
#include "ar_hunt/effects/effect_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/input.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "engine/world/particle_system.h"
#include "net/images/snapshot_download_manager.h"
#include "platform/ar_camera.h"
#include "platform/files.h"

namespace Trovi {
namespace {

constexpr double kIconSeconds = 3;
constexpr double kStartSignSeconds = 2;
constexpr double kResultToExitSeconds = 3;
constexpr double kSpawnDelaySeconds = 1;
constexpr char kRayEffect[] = "Effect/AR_Effect_01";
constexpr char kClickEffect[] = "Effect/AR_Effect_02";
// The mascot's animator has the one base layer, so a state's name is its whole path.
constexpr char kSpawnState[] = "Spawn";
constexpr char kIdleState[] = "Idle";

void SetShown(const Ref<SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

// The device: its tracking, then the data set's working copy.

InitDeviceState::InitDeviceState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> initDeviceUI)
    : RecognitionStateBase(sceneManager), _initDeviceUI(std::move(initDeviceUI)) {
  if (platform::ArCamera* camera = TryUse<platform::ArCamera>()) {
    _cameraStarted.Add(camera->OnStarted, this, &InitDeviceState::OnCameraStarted);
  }
}

// A camera that was running before the scene raises no start of its own. With no camera at all none would come either,
// and the scene would wait at the ready panel for good.
void InitDeviceState::Enter() {
  SetShown(_initDeviceUI, true);
  const platform::ArCamera* camera = TryUse<platform::ArCamera>();
  if (!camera || camera->IsStarted()) OnCameraStarted();
}

void InitDeviceState::Exit() { SetShown(_initDeviceUI, false); }

void InitDeviceState::OnDestory() { _cameraStarted.End(); }

// The camera gives no notice of being made ready apart from its start, so the device tracking is asked for then too.
// Once only: a camera that starts during the scene's set-up is seen both by its notice and by Enter, and the data
// set is copied and loaded once.
void InitDeviceState::OnCameraStarted() {
  if (std::exchange(_handledStart, true)) return;
  _cameraStarted.End();
  _sceneManager->StartRoutine(StartDeviceTracker());
  _sceneManager->StartRoutine(PrepareDataSet());
}

// A camera with a device tracker is ready once the tracker reports itself active and is started. One without (the
// drawn street, a desktop camera or a file) is turned by the gyroscope and needs none.
Routine InitDeviceState::StartDeviceTracker() {
  platform::ArCamera* camera = TryUse<platform::ArCamera>();
  if (camera && camera->HasDeviceTracker()) {
    while (!camera->DeviceTrackerActive()) {
      co_await NextFrame();
      // Asked again each frame: a camera replaced while this waits would leave the pointer dangling.
      camera = TryUse<platform::ArCamera>();
      if (!camera) break;
    }
    if (camera) camera->StartDeviceTracker();
  }
  _initTracking = true;
}

// A working copy is trusted only when both files are there and sound; otherwise the whole data-set folder, older
// versions' copies included, is made again.
Routine InitDeviceState::PrepareDataSet() {
  while (!_initTracking) co_await NextFrame();
  const std::string name = ObjectRecognitionSceneManager::Statics().DataSetName;
  if (!DataSetCopy::IsUsable(name)) {
    // A removal that fails is only logged: thrown on, it would end this routine and leave the scene at the ready panel.
    try {
      platform::Files::Remove(DataSetCopy::DataSetFolder(name));
    } catch (const platform::FileError& error) {
      Log::Error(std::string("Data set: ") + error.what());
    }
    for (const std::string& file : {name + ".dat", name + ".xml"}) {
      // The app's own files are read in place at once; no request to reach them needs waiting for.
      DataSetCopy::CopyFile(name, file);
      co_await EndOfFrame();
    }
  }
  _sceneManager->TrackerAndLoad();
}

void InitDeviceState::Update() {
  if (_initTracking && _sceneManager->LoadDataSet) {
    _sceneManager->ChangeState(RECOGNITION_STATE::START_BUTTON_STATE);
  }
}

// The intro.

StartButtonState::StartButtonState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> startUI)
    : RecognitionStateBase(sceneManager), _startUI(std::move(startUI)) {
  _iconBackObject = _startUI->Child("IconBackGround_Img");
  _startBackObject = _startUI->Child("StartBack_Img");
}

void StartButtonState::Enter() {
  SetShown(_startUI, true);
  SetShown(_iconBackObject, false);
  SetShown(_startBackObject, false);
  _sceneManager->StartRoutine(Intro());
}

Routine StartButtonState::Intro() {
  SetShown(_iconBackObject, true);
  co_await Seconds(kIconSeconds);
  SetShown(_iconBackObject, false);
  SetShown(_startBackObject, true);
  co_await Seconds(kStartSignSeconds);
  SetShown(_startBackObject, false);
  _sceneManager->ChangeState(RECOGNITION_STATE::TRACKING_STATE);
}

void StartButtonState::Exit() { SetShown(_startUI, false); }

// The search.

TrackingState::TrackingState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> playGroupUI, int playTime,
                             Ref<SceneObject> scanLine)
    : RecognitionStateBase(sceneManager),
      _scanLine(std::move(scanLine)),
      _playTime(playTime),
      _playGroupUI(std::move(playGroupUI)) {
  _timeText = _playGroupUI->Child<Text>("Time_Text");
}

// Without a target for the chosen product (none in the set, or the set did not load) the search cannot be armed:
// it ends at once as a time-out, which reports 0 and offers the way out.
void TrackingState::Enter() {
  SetShown(_playGroupUI, true);
  _deltaAccTime = 0;
  SetShown(_scanLine, true);
  const ObjectRecognitionSceneManager::TrackingObjectData* target = _sceneManager->GetActiveTrackingObject();
  if (!target || !target->TrackingObject) {
    _timeText->SetPlainText("0");
    return _sceneManager->ChangeState(RECOGNITION_STATE::TRACKING_TIME_OUT_STATE);
  }
  target->TrackingObject->SetActive(true);
  _objectTrackableEventHandler = target->TrackingObject->GetComponent<ObjectTrackableEventHandler>();
  if (_objectTrackableEventHandler)
    _objectTrackableEventHandler->TrackingFoundMsg = {this, &TrackingState::TrackingFound};
}

void TrackingState::Update() {
  _deltaAccTime += static_cast<float>(Time::Delta());
  if (_deltaAccTime >= static_cast<float>(_playTime)) {
    _timeText->SetPlainText("0");
    return _sceneManager->ChangeState(RECOGNITION_STATE::TRACKING_TIME_OUT_STATE);
  }
  _timeText->SetPlainText(std::to_string(_playTime - static_cast<int>(std::floor(_deltaAccTime))));
}

void TrackingState::TrackingFound() { _sceneManager->ChangeState(RECOGNITION_STATE::TRACKING_SUCCESS_STATE); }

void TrackingState::Exit() {
  SetShown(_scanLine, false);
  if (_objectTrackableEventHandler) _objectTrackableEventHandler->TrackingFoundMsg = nullptr;
}

void TrackingState::OnDestory() {
  if (_objectTrackableEventHandler) _objectTrackableEventHandler->TrackingFoundMsg = nullptr;
}

std::string TrackingState::TimeText() const { return _timeText->Value(); }

// Time up.

TrackingTimeOutState::TrackingTimeOutState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> resultLoseUI)
    : RecognitionStateBase(sceneManager), _resultLoseUI(std::move(resultLoseUI)) {}

void TrackingTimeOutState::Enter() {
  _sceneManager->SendMiningResult(0, {this, &TrackingTimeOutState::CompleteFixedTokenMiningResult});
}

void TrackingTimeOutState::CompleteFixedTokenMiningResult(const API::FixedTokenMiningResultResponse&) {
  SetShown(_resultLoseUI, true);
  _sceneManager->StartRoutine(ExitLater());
}

Routine TrackingTimeOutState::ExitLater() {
  co_await Seconds(kResultToExitSeconds);
  _sceneManager->ActiveExit();
}

// Found: tap the object on the picture.
class TrackingSuccessState::DirectRayState final : public DirectStateBase {
 public:
  using DirectStateBase::DirectStateBase;

  void Enter() override {
    _trackingObject = _trackingSuccessState->_trackingObject;
    // A target whose tap target did not load has nothing to tap: reading it would end the state with an exception.
    if (!_trackingObject || !_trackingObject->ARRayObject) return;
    _collider = _trackingObject->ARRayObject->GetComponentInChildren<Collider>();
    ParticlePullSystem::Param().SortingOrder = 1;
    const Ref<EffectManager> effects = EffectManager::Instance();
    _particle = effects ? effects->Play(kRayEffect, &ParticlePullSystem::Param()) : nullptr;
    if (!_particle || !_particle->GetComponent<ParticlePullSystem>()) return;
    _particle->SetParent(_trackingObject->ARRayObject);
    _particle->SetLocalPosition({0, 0.3f, 0});
    _particle->SetLocalRotation(Quaternion());
    _particle->SetLocalScale(Vector3::One());
    _particleSystemArray = _particle->GetComponentsInChildren<ParticleSystem>();
    SetShown(_trackingSuccessState->_tourchText, true);
  }

  // Each finger that comes down this frame is cast at the tap target's collider alone; the first to meet it brings the
  // mascot out, and the target, inactive from then on, meets no other.
  void Update() override {
    const Ref<Camera> camera = Camera::Main();
    // A tap target without a collider, or a scene without a main camera, has no ray to cast and would throw here.
    if (!_collider || !camera) return;
    for (const Input::Pointer* touch : {&Input::Primary(), &Input::Secondary()}) {
      if (touch->pressed && _collider->Raycast(camera->ScreenRay(touch->position))) {
        _trackingSuccessState->ChangeDirectState(DIRECT_STATE::CLICK_STATE);
      }
    }
  }

  void TrackingFound() override { ShowParticles(true); }
  void TrackingLose() override { ShowParticles(false); }

  void Exit() override {
    if (_particle) {
      if (const Ref<ParticlePullSystem> effect = _particle->GetComponent<ParticlePullSystem>()) effect->Stop();
    }
    _particle = nullptr;
    _particleSystemArray.clear();
    if (_trackingObject && _trackingObject->ARRayObject) _trackingObject->ARRayObject->SetActive(false);
    SetShown(_trackingSuccessState->_tourchText, false);
  }

 private:
  // A particle system is its own renderer, and switched off it lets go of its particles; the effect's systems do not
  // play on being switched on, so they are played again, or the sparkles would not come back with the picture.
  void ShowParticles(bool shown) {
    for (const Ref<ParticleSystem>& system : _particleSystemArray) {
      if (!system) continue;
      system->SetEnabled(shown);
      if (shown) system->Play();
    }
  }

  const ObjectRecognitionSceneManager::TrackingObjectData* _trackingObject = nullptr;
  Ref<Collider> _collider;
  Ref<SceneObject> _particle;
  std::vector<Ref<ParticleSystem>> _particleSystemArray;
};

// Tapped: the mascot comes out, the result goes out, and the reward shows once the mascot stands idle.
class TrackingSuccessState::DirectClickState final : public DirectStateBase {
 public:
  using DirectStateBase::DirectStateBase;

  void Enter() override {
    _trackingObject = _trackingSuccessState->_trackingObject;
    // Without the product's data there is no mascot to bring out, and reading it would throw.
    if (!_trackingObject) return;
    _trackingObject->ShowMascot(true);
    ParticlePullSystem::Param().SortingOrder = 1;
    if (const Ref<EffectManager> effects = EffectManager::Instance()) {
      if (const Ref<SceneObject> effect = effects->Play(kClickEffect, &ParticlePullSystem::Param())) {
        effect->SetParent(_trackingObject->TrackingObject);
        effect->SetLocalPosition({0, 0.7f, 0});
        effect->SetLocalRotation(Quaternion());
        effect->SetLocalScale(Vector3::One());
      }
    }
    Manager().StartRoutine(Spawn());
  }

  void CompleteFixedTokenMiningResult(const API::FixedTokenMiningResultResponse& reply) {
    Manager().StartRoutine(WatchIdle());
    FillReward(reply);
  }

  void TrackingFound() override {
    if (_trackingObject) _trackingObject->ShowMascot(true);
  }
  void TrackingLose() override {
    if (_trackingObject) _trackingObject->ShowMascot(false);
  }

 private:
  ObjectRecognitionSceneManager& Manager() { return *ObjectRecognitionSceneManager::Instance(); }

  Routine Spawn() {
    co_await Seconds(kSpawnDelaySeconds);
    // A mascot without an animator has no clip to play; reading it would throw and the find would never be reported.
    if (const Ref<Animator> animator = _trackingObject->ARCommonAnim) {
      animator->SetEnabled(true);
      animator->Play(kSpawnState);
    }
    Manager().SendMiningResult(1, {this, &DirectClickState::CompleteFixedTokenMiningResult});
  }

  Routine WatchIdle() {
    const Ref<Animator> animator = _trackingObject->ARCommonAnim;
    // A mascot without an animator would never stand idle and the player would never see the reward.
    do {
      co_await NextFrame();
    } while (animator && animator->CurrentState() != kIdleState);
    SetShown(_trackingSuccessState->_resultWinUI, true);
    co_await Seconds(kResultToExitSeconds);
    Manager().ActiveExit();
  }

  void FillReward(const API::FixedTokenMiningResultResponse& reply) {
    std::string picture;
    if (reply.is_coupon == 1) {
      _trackingSuccessState->_winMsg->SetPlainText(Format(COUPON_WIN_MSG, reply.coupon_info.cp_title));
      picture = reply.coupon_info.cp_image;
    } else if (reply.is_token == 1) {
      _trackingSuccessState->_winMsg->SetPlainText(Format(WIN_MSG, reply.token_count, reply.symbol));
      picture = reply.token_image_url;
    } else {
      return;
    }
    const Ref<SnapShotDownloadManager> downloads = SnapShotDownloadManager::OfScene();
    // No address, or a scene without the download cache, leaves the template's look, as a failed download does.
    if (picture.empty() || !downloads) return;
    if (const TexturePtr cached = downloads->Get(picture, {this, &DirectClickState::Downloaded})) ApplyReward(cached);
  }

  void Downloaded(const SnapShotDownloadManager::DownLoadCompleteData& data) {
    if (data.Texture) ApplyReward(data.Texture);
  }

  void ApplyReward(const TexturePtr& texture) {
    const Ref<Image> icon = _trackingSuccessState->_rewardIcon;
    // A win panel without an image under "Item_Back" has nowhere to put the picture; the message is still set.
    if (!icon) return;
    icon->SetSprite(Sprite(texture));
    Color colour = icon->GetColor();
    colour.a = 1;
    icon->SetColor(colour);
  }

  const ObjectRecognitionSceneManager::TrackingObjectData* _trackingObject = nullptr;
};

TrackingSuccessState::TrackingSuccessState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> resultWinUI,
                                           Ref<SceneObject> playGroupUI)
    : RecognitionStateBase(sceneManager), _resultWinUI(std::move(resultWinUI)) {
  _directStateArray[0] = std::make_unique<DirectRayState>(*this);
  _directStateArray[1] = std::make_unique<DirectClickState>(*this);
  _winMsg = _resultWinUI->Child<Text>("Msg_Text");
  _rewardIcon = _resultWinUI->Child("Item_Back")->GetComponentInChildren<Image>();
  _tourchText = playGroupUI->Child("Tourch_Text");
  SetShown(_tourchText, false);
}

TrackingSuccessState::~TrackingSuccessState() = default;

void TrackingSuccessState::Enter() {
  _trackingObject = _sceneManager->GetActiveTrackingObject();
  if (_trackingObject && _trackingObject->TrackingObject) {
    _objectTrackableEventHandler = _trackingObject->TrackingObject->GetComponent<ObjectTrackableEventHandler>();
  }
  if (_objectTrackableEventHandler) {
    _objectTrackableEventHandler->TrackingFoundMsg = {this, &TrackingSuccessState::TrackingFound};
    _objectTrackableEventHandler->TrackingLostMsg = {this, &TrackingSuccessState::TrackingLost};
  }
  ChangeDirectState(DIRECT_STATE::RAY_STATE);
}

void TrackingSuccessState::Update() {
  if (_curDirectState) _curDirectState->Update();
}

void TrackingSuccessState::TrackingFound() {
  if (_curDirectState) _curDirectState->TrackingFound();
}

void TrackingSuccessState::TrackingLost() {
  if (_curDirectState) _curDirectState->TrackingLose();
}

void TrackingSuccessState::ChangeDirectState(DIRECT_STATE state) {
  if (_curDirectState) _curDirectState->Exit();
  _curDirectStateType = state;
  _curDirectState = _directStateArray[static_cast<size_t>(state)].get();
  _curDirectState->Enter();
}

void TrackingSuccessState::OnDestory() {
  if (!_objectTrackableEventHandler) return;
  _objectTrackableEventHandler->TrackingFoundMsg = nullptr;
  _objectTrackableEventHandler->TrackingLostMsg = nullptr;
}

std::string TrackingSuccessState::WinMessage() const { return _winMsg->Value(); }

}  // namespace Trovi
