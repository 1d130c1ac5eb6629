#pragma once

#include <functional>
#include <string>

#include "map/popup/ui_map_popup.h"
#include "platform/permissions.h"

namespace Trovi {

// Opens the app's page of the phone's settings, where there is one.
void OpenAppSettings();

// A routine of a state that starts again if the popup's deactivation stopped it before it ended.
class ResumableRoutine {
 public:
  // It belongs to the state that holds this, so it may capture that state.
  using Make = std::function<Routine()>;

  void Start(Ref<Component> runner, Make make);
  // Held, to be started by the next Resume.
  void Prepare(Make make) { _make = std::move(make); }
  void Resume(Ref<Component> runner);
  // It ended by itself, and is not to be started again.
  void Forget();

 private:
  Make _make;
  RoutineHandle _handle;
};

// Asks for the fine location permission, and waits for the answer.
class UIMapPopUp::PermissionLocationState final : public UIMapPopUp::MapStateBase {
 public:
  enum class RequestPermissionType { Granted_Type, Denied_Type, DontAskAgain_Type, Max_Type };

  static constexpr char DENIED_MESSAGE[] = "위치 권한 설정을 하셔야 맵 사용이 가능합니다.";

  PermissionLocationState() : MapStateBase("PermissionLocationState") {}

  void OnPopupEnable() override;
  void Enter() override;

  void GrantedCallBack() { _requestPermissionType = RequestPermissionType::Granted_Type; }
  void DeniedCallBack() { _requestPermissionType = RequestPermissionType::Denied_Type; }
  void DontAskAgain() { _requestPermissionType = RequestPermissionType::DontAskAgain_Type; }
  void OpenSettings() { OpenAppSettings(); }

 private:
  Routine ChangeLocationStart();
  Routine CheckRequestPermission();
  void Answered(platform::Permissions::Answer answer);

  ResumableRoutine _requestCheck;
  ResumableRoutine _changeState;
  RequestPermissionType _requestPermissionType = RequestPermissionType::Max_Type;
};

// Switches location on and waits for a first position, for no more than DELAY_TIME.
class UIMapPopUp::LocationStartState final : public UIMapPopUp::MapStateBase {
 public:
  static constexpr float DELAY_TIME = 5.0f;
  static constexpr char NO_POSITION_MESSAGE[] = "위치 초기화 오류 발생 위치 권한 설정을 확인해 주세요.";

  LocationStartState() : MapStateBase("LocationStartState") {}

  void OnPopupEnable() override;
  void Enter() override;
  void OpenSettings() { OpenAppSettings(); }

 private:
  Routine LocationStartCheck();
  void InitMap();

  ResumableRoutine _locationStartCheck;
};

// How far a wait for a first position has gone. It outlives the wait, so that one that is stopped and started again
// goes on where it was.
struct FirstPositionWait {
  bool started = false;  // location was on, and was asked to start
  bool found = false;
  double elapsed = 0;  // seconds of the runner's time since it was started
};

// Waits for location to be switched on, starts it, and then waits for a first position until `wait->elapsed` reaches
// `limit`.
Routine WaitForFirstPosition(double limit, FirstPositionWait* wait);
// The answer of the permission dialog as the states keep it.
template <class Type>
Type AnswerType(platform::Permissions::Answer answer) {
  switch (answer) {
    case platform::Permissions::Answer::Granted:
      return Type::Granted_Type;
    case platform::Permissions::Answer::Denied:
      return Type::Denied_Type;
    case platform::Permissions::Answer::DontAskAgain:
      return Type::DontAskAgain_Type;
  }
  return Type::Max_Type;
}

}  // namespace Trovi
