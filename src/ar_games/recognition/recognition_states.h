#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ar_games/recognition/object_recognition_scene_manager.h"
#include "engine/base/ref.h"
#include "engine/base/subscription.h"

namespace engine {
class Collider;
class Image;
class ParticleSystem;
class Text;
}  // namespace engine

namespace Trovi {

namespace API {
struct FixedTokenMiningResultResponse;
}

// One state of the recognition scene. The manager calls Update on the current one each frame, and OnDestory on all
// of them as it goes.
class RecognitionStateBase : public Tracked {
 public:
  explicit RecognitionStateBase(ObjectRecognitionSceneManager& sceneManager) : _sceneManager(&sceneManager) {}
  ~RecognitionStateBase() override = default;
  virtual void OnDestory() {}
  virtual void Update() {}
  virtual void Enter() {}
  virtual void Exit() {}

 protected:
  ObjectRecognitionSceneManager* _sceneManager;
};

// Waits for the camera to start and for its device tracking, then for the data set: its working copy is checked and
// made again when needed, then loaded.
class InitDeviceState final : public RecognitionStateBase {
 public:
  InitDeviceState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> initDeviceUI);
  void Enter() override;
  void Exit() override;
  void Update() override;
  void OnDestory() override;
  bool InitTracking() const { return _initTracking; }

 private:
  void OnCameraStarted();
  Routine StartDeviceTracker();
  Routine PrepareDataSet();

  Ref<SceneObject> _initDeviceUI;
  Subscription _cameraStarted;
  bool _initTracking = false;
  bool _handledStart = false;
};

// The intro: the product's icon for three seconds, the start sign for two, then the search.
class StartButtonState final : public RecognitionStateBase {
 public:
  StartButtonState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> startUI);
  void Enter() override;
  void Exit() override;

 private:
  Routine Intro();

  Ref<SceneObject> _iconBackObject, _startBackObject, _startUI;
};

// The search: a countdown while the product's target waits to be seen.
class TrackingState final : public RecognitionStateBase {
 public:
  TrackingState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> playGroupUI, int playTime,
                Ref<SceneObject> scanLine);
  void Enter() override;
  void Exit() override;
  void Update() override;
  void OnDestory() override;
  void TrackingFound();
  std::string TimeText() const;

 private:
  Ref<SceneObject> _scanLine;
  Ref<Text> _timeText;
  int _playTime;
  float _deltaAccTime = 0;
  Ref<ObjectTrackableEventHandler> _objectTrackableEventHandler;
  Ref<SceneObject> _playGroupUI;
};

// Time is up: the failed mining is reported, then the lose panel and the way out.
class TrackingTimeOutState final : public RecognitionStateBase {
 public:
  TrackingTimeOutState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> resultLoseUI);
  void Enter() override;
  void CompleteFixedTokenMiningResult(const API::FixedTokenMiningResultResponse& reply);

 private:
  Routine ExitLater();

  Ref<SceneObject> _resultLoseUI;
};

// The product was seen: tap the object on it, the mascot comes out, the result goes out and the reward shows.
class TrackingSuccessState final : public RecognitionStateBase {
 public:
  static constexpr char WIN_MSG[] = "축하합니다!\r\n{0}{1}를 획득하셨습니다!";
  static constexpr char COUPON_WIN_MSG[] = "축하합니다!\r\n{0} 쿠폰을 획득하셨습니다!";
  enum class DIRECT_STATE { RAY_STATE = 0, CLICK_STATE = 1, MAX_STATE = 2 };

  class DirectStateBase : public Tracked {
   public:
    explicit DirectStateBase(TrackingSuccessState& owner) : _trackingSuccessState(&owner) {}
    virtual void Enter() {}
    virtual void Exit() {}
    virtual void Update() {}
    virtual void TrackingFound() {}
    virtual void TrackingLose() {}

   protected:
    TrackingSuccessState* _trackingSuccessState;
  };
  class DirectRayState;
  class DirectClickState;

  TrackingSuccessState(ObjectRecognitionSceneManager& sceneManager, Ref<SceneObject> resultWinUI,
                       Ref<SceneObject> playGroupUI);
  ~TrackingSuccessState() override;
  void Enter() override;
  void Update() override;
  void OnDestory() override;
  void TrackingFound();
  void TrackingLost();
  void ChangeDirectState(DIRECT_STATE state);
  DIRECT_STATE CurDirectState() const { return _curDirectStateType; }
  std::string WinMessage() const;

 private:
  friend class DirectRayState;
  friend class DirectClickState;

  Ref<SceneObject> _resultWinUI;
  const ObjectRecognitionSceneManager::TrackingObjectData* _trackingObject = nullptr;
  Ref<ObjectTrackableEventHandler> _objectTrackableEventHandler;
  Ref<Text> _winMsg;
  Ref<Image> _rewardIcon;
  std::array<std::unique_ptr<DirectStateBase>, 2> _directStateArray;
  DirectStateBase* _curDirectState = nullptr;
  DIRECT_STATE _curDirectStateType = DIRECT_STATE::MAX_STATE;
  Ref<SceneObject> _tourchText;
};

}  // namespace Trovi
