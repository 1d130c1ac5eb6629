#pragma once

#include <array>
#include <memory>
#include <string>

#include "main/shell/main_scene_page_base.h"
#include "map/popup/location_states.h"

namespace engine {
class Animator;
class Text;
}  // namespace engine
namespace platform {
class MapView;
}

namespace Trovi {

class CollectPageStateBase;
class NormalState;

// The map page of the bar-based main scene. It makes sure of the location permission and of a first position before it
// shows the map, through three sub-states that live as long as the page.
class CollectPage final : public MainScenePageBase {
 public:
  enum class COLLECT_SUB_STATE { PERMISSION_LOCATION_STATE, LOCATION_START_STATE, NORMAL_STATE, MAX_STATE };
  static constexpr size_t kSubStates = static_cast<size_t>(COLLECT_SUB_STATE::MAX_STATE);

  // Set when the page starts, after its first sub-state was entered; null before, and once it is gone.
  static Ref<CollectPage> Instance();

  CollectPage();
  ~CollectPage() override;

  void ChangeSubState(COLLECT_SUB_STATE state);
  // The object itself; null before the page has started, and for an index outside the states rather than a read
  // past the array.
  CollectPageStateBase* GetSubState(int index) const;
  NormalState* GetNormalState() const;
  const std::array<std::unique_ptr<CollectPageStateBase>, kSubStates>& SubStateArray() const { return _subStates; }
  CollectPageStateBase* CurSubState() const { return _curSubState; }
  COLLECT_SUB_STATE CurSubStateType() const { return _curSubStateType; }
  Ref<platform::MapView> MapView() const { return _mapView; }
  Ref<Animator> RaderAnim() const { return _raderAnim; }
  void RetryMapEvent();

 private:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  std::array<std::unique_ptr<CollectPageStateBase>, kSubStates> _subStates;
  CollectPageStateBase* _curSubState = nullptr;
  COLLECT_SUB_STATE _curSubStateType = COLLECT_SUB_STATE::MAX_STATE;
  Ref<platform::MapView> _mapView;
  Ref<Animator> _raderAnim;
};

// Base of the collect page's sub-states: what entering one shows over the page, and the page's hooks.
class CollectPageStateBase : public Tracked {
 public:
  static constexpr char BLOCK_IMG[] = "Block_Img";

  CollectPageStateBase(Ref<CollectPage> page, bool blockVisible, std::string msg);
  virtual ~CollectPageStateBase() = default;

  virtual void OnPageDestroy() {}
  virtual void OnPageEnable() {}
  virtual void OnPageDisable() {}
  virtual void Enter();
  virtual void Exit() {}
  virtual void OnPageUpdate() {}

 protected:
  // The state has given up waiting: the block says why, without the spinner, which left turning would tell the player
  // that something is still being checked when nothing is.
  void ShowBlockFailure(std::string_view message);

  Ref<CollectPage> _page;

 private:
  Ref<SceneObject> _blockImg;
  Ref<Text> _loadingText;
  bool _blockVisible;
  std::string _msg;
};

// Asks for the fine location permission, and waits for the answer.
class PermissionLocationState final : public CollectPageStateBase {
 public:
  enum class RequestPermissionType { Granted_Type, Denied_Type, DontAskAgain_Type, Max_Type };
  static constexpr char DENIED_MESSAGE[] = "위치 권한 설정을 하셔야 맵 사용이 가능합니다.";

  using CollectPageStateBase::CollectPageStateBase;

  void Enter() override;
  void OnPageEnable() override;
  void GrantedCallBack() { _answer = RequestPermissionType::Granted_Type; }
  void DeniedCallBack() { _answer = RequestPermissionType::Denied_Type; }
  void DontAskAgain() { _answer = RequestPermissionType::DontAskAgain_Type; }
  void OpenSettings() { OpenAppSettings(); }

 private:
  Routine ChangeLocationStart();
  Routine CheckRequestPermission();
  void Answered(platform::Permissions::Answer answer);

  ResumableRoutine _check;
  ResumableRoutine _change;
  bool _changeWaited = false;  // the switch's wait of one frame has begun
  RequestPermissionType _answer = RequestPermissionType::Max_Type;
};

// Switches location on and waits for a first position, for no more than DELAY_TIME of the page's shown time.
class LocationStartState final : public CollectPageStateBase {
 public:
  static constexpr double DELAY_TIME = 5.0;
  static constexpr char NO_POSITION_MESSAGE[] = "위치 초기화 오류 발생 위치 권한 설정을 확인해 주세요.";

  using CollectPageStateBase::CollectPageStateBase;

  void Enter() override;
  void OnPageEnable() override;
  void OpenSettings() { OpenAppSettings(); }
  void InitMap();

 private:
  Routine LocationStartCheck();

  ResumableRoutine _check;
  FirstPositionWait _wait;  // counts the page's shown time, across its hidings
};

}  // namespace Trovi
