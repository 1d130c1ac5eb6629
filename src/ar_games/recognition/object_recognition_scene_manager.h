#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ar_games/recognition/image_tracker.h"
#include "ar_games/recognition/recognition_frames.h"
#include "core/singleton.h"
#include "engine/base/subscription.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "records/map.h"

namespace engine {
class Animator;
class Camera;
class Renderer;
}  // namespace engine

namespace Trovi {

namespace API {
struct FixedTokenMiningResultResponse;
}

class ObjectTrackableEventHandler;
class RecognitionStateBase;

// The store event's camera game: the player points the camera at the product chosen in the store token popup until
// its picture is recognised, taps the object that appears on it, and the mascot comes out with the reward.
class ObjectRecognitionSceneManager final : public MonoSingleton<ObjectRecognitionSceneManager> {
 public:
  enum class RECOGNITION_STATE {
    INIT_DEVICE_STATE = 0,
    START_BUTTON_STATE = 1,
    TRACKING_STATE = 2,
    TRACKING_TIME_OUT_STATE = 3,
    TRACKING_SUCCESS_STATE = 4,
    MAX_TYPE = 5
  };

  static constexpr char BACK_QUESTION[] = "메인씬으로 돌아 가시겠습니까?";
  static constexpr char MASCOT_TEMPLATE[] = "ARObject/Common/AR_common_object";
  static constexpr char TAP_TARGET_TEMPLATE[] = "ARObject/Common/AR_RayObject";
  static constexpr char MASCOT_CONTROLLER[] = "Character/pibbo/recognition";
  static constexpr char TARGET_NAME_INFIX[] = ":DynamicImageTarget-";

  struct TrackingObjectData {
    Ref<SceneObject> TrackingObject;
    Ref<SceneObject> ARCommonObject;
    std::vector<Ref<Renderer>> ARCommonRendererArray;
    Ref<Animator> ARCommonAnim;
    Ref<SceneObject> ARRayObject;

    // The mascot's renderers, and its figure, whose solids are no renderers of their own.
    void ShowMascot(bool shown) const;
  };

  // The result's payload: the session, and 1 for a product recognised and tapped, 0 for time up or a retreat.
  struct MiningResult {
    std::string mining_session_id;
    uint8_t image_pass_result = 0;
  };
  // Compact JSON in field order, the byte as a number and a missing session as null.
  static std::string ResultJson(const MiningResult& result);

  // The hand-off from the store token popup, written just before the scene opens. One record for the run rather than
  // class statics, which would outlive an app that a test restarts inside one process; on the phone the two are one.
  struct HandOff {
    std::string DataSetName;
    API::GetStoreProductListResponse::ProductData ProductData;
    int PlayTime = 60;
    std::string MiningSessionID;
  };
  static HandOff& Statics();

  ObjectRecognitionSceneManager();
  ~ObjectRecognitionSceneManager() override;

  void ChangeState(RECOGNITION_STATE state);
  RECOGNITION_STATE CurStateType() const { return _curStateType; }
  RecognitionStateBase* StateOf(RECOGNITION_STATE state) const;
  void TrackerAndLoad();
  // Null when the chosen product has no image target, or the data set did not load.
  const TrackingObjectData* GetActiveTrackingObject() const;
  void ActiveExit();
  void BackBtnClick();
  void BackBtnYesClick();
  void ExitClick();
  // Sends the result once; false when this session's result already went out.
  bool SendMiningResult(uint8_t passResult, Callback<void(const API::FixedTokenMiningResultResponse&)> complete);
  bool ResultSent() const { return _resultSent; }

  Ref<SceneObject> MainCanvas;
  Ref<SceneObject> ARCamera;
  bool LoadDataSet = false;
  const std::map<std::string, TrackingObjectData>& Targets() const { return _dataDic; }
  ImageTracker& Tracker() { return _tracker; }
  // The frame that the tracker looked at last, while it looks; the cloud recognition sends the same.
  TexturePtr LastFrame() const { return _lastFrame; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

 private:
  Routine TrackerAndLoadRoutine();
  Routine LoadProductIcon();
  void AddTarget(const Ref<ImageTrackable>& trackable, int number);
  void CompleteFixedTokenMiningResult(const API::FixedTokenMiningResultResponse& reply);
  void Track();
  bool SeesTheProduct();
  void ShowHeldPicture();
  void OnCameraStarted();

  Ref<SceneObject> _exitImg;
  std::map<std::string, TrackingObjectData> _dataDic;
  std::array<std::unique_ptr<RecognitionStateBase>, 5> _stateArray;
  RecognitionStateBase* _curState = nullptr;
  RECOGNITION_STATE _curStateType = RECOGNITION_STATE::MAX_TYPE;
  RoutineHandle _trackerAndLoad;
  ImageTracker _tracker;
  RecognitionFrames _frames;
  Ref<Camera> _camera;
  TexturePtr _lastFrame;
  // The last frame in which the chosen product was tracked: the server looks for the product in it.
  TexturePtr _productFrame;
  Ref<SceneObject> _cloudTarget;
  bool _resultSent = false;
  Subscription _cameraStarted;
  std::optional<RecognitionFrames::HeldPicture> _heldShown;
  Ref<SceneObject> _heldPicture;
};

using RECOGNITION_STATE = ObjectRecognitionSceneManager::RECOGNITION_STATE;

}  // namespace Trovi
