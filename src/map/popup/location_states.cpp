/*
 * Leads the map popup from asking for permission to the live map. The permission state hands over
 * to the location start state, which waits for a first position, centres the map and switches to
 * the normal state; when either fails, a message and a notice leading to the settings appear
 * instead. The waits are routines run on the popup, and OnPopupEnable starts an unfinished one
 * again from its top.
 */
#include "map/popup/location_states.h"

#include "core/popup/notices.h"
#include "engine/scene/time.h"
#include "platform/location.h"
#include "platform/map/map_view.h"
#include "platform/media_picker.h"

namespace Trovi {

void OpenAppSettings() {
  if (auto* gallery = TryUse<MediaPicker>()) gallery->OpenSettings();
}

void ResumableRoutine::Start(Ref<Component> runner, Make make) {
  _make = std::move(make);
  _handle = runner->StartRoutine(_make());
}

// Without a kept maker there is nothing unfinished, and the call does nothing. Otherwise the old
// run is stopped first, so that two never run side by side.
void ResumableRoutine::Resume(Ref<Component> runner) {
  if (!_make) return;
  _handle.Stop();
  _handle = runner->StartRoutine(_make());
}

// A routine calls this from inside itself: it runs on the state's own pointer, not on the closure
// dropped here.
void ResumableRoutine::Forget() {
  _make = nullptr;
  _handle = {};
}

void UIMapPopUp::PermissionLocationState::Enter() {
  MapStateBase::Enter();
  _requestCheck.Forget();
  _changeState.Forget();
  // Max_Type stands for no answer yet. Left from an earlier entry, an old answer would end the new
  // wait at once.
  _requestPermissionType = RequestPermissionType::Max_Type;
  auto& permissions = Use<Permissions>();
  if (permissions.IsGranted(Permissions::kFineLocation)) {
    return _changeState.Start(_mapPopUp, [this] { return ChangeLocationStart(); });
  }
  _requestCheck.Start(_mapPopUp, [this] { return CheckRequestPermission(); });
  permissions.Request(Permissions::kFineLocation, {this, &PermissionLocationState::Answered});
}

// Just records the answer. CheckRequestPermission acts on it, so one that comes while the popup is
// inactive is kept until the wait resumes.
void UIMapPopUp::PermissionLocationState::Answered(Permissions::Answer answer) {
  _requestPermissionType = AnswerType<RequestPermissionType>(answer);
}

void UIMapPopUp::PermissionLocationState::OnPopupEnable() {
  _requestCheck.Resume(_mapPopUp);
  _changeState.Resume(_mapPopUp);
}

Routine UIMapPopUp::PermissionLocationState::ChangeLocationStart() {
  // The frame's wait keeps ChangeState from running inside Enter, which started this routine.
  co_await NextFrame();
  _changeState.Forget();
  _mapPopUp->ChangeState(MAP_STATE::LOCATION_START_STATE);
}

Routine UIMapPopUp::PermissionLocationState::CheckRequestPermission() {
  co_await Until([&] { return _requestPermissionType != RequestPermissionType::Max_Type; });
  // Forgotten before acting on the answer, or the next enabling of the popup would act on it
  // again.
  _requestCheck.Forget();
  if (_requestPermissionType == RequestPermissionType::Granted_Type) {
    _mapPopUp->ChangeState(MAP_STATE::LOCATION_START_STATE);
  } else {
    ShowBlockFailure(DENIED_MESSAGE);
    ShowNoticeOnTop(DENIED_MESSAGE, {this, &PermissionLocationState::OpenSettings});
  }
}

void UIMapPopUp::LocationStartState::Enter() {
  MapStateBase::Enter();
  _locationStartCheck.Forget();
  auto& location = Use<Location>();
  if (!location.IsEnabledByUser()) location.Start();
  if (_mapPopUp->Object()->ActiveInHierarchy()) {
    _locationStartCheck.Start(_mapPopUp, [this] { return LocationStartCheck(); });
  } else {
    // The popup is inactive, so the routine is left for OnPopupEnable to start.
    _locationStartCheck.Prepare([this] { return LocationStartCheck(); });
  }
}

void UIMapPopUp::LocationStartState::OnPopupEnable() { _locationStartCheck.Resume(_mapPopUp); }

Routine WaitForFirstPosition(double limit, FirstPositionWait* wait) {
  auto& location = Use<Location>();
  if (!wait->started) {
    // This wait has no limit: the time starts to count after it.
    co_await Until([&] { return location.IsEnabledByUser(); });
    location.UpdateDistance = 1;
    location.Start();
    wait->elapsed = 0;
    wait->started = true;
  }
  wait->found = false;
  while (!location.IsRunning() || !location.HasPosition()) {
    co_await NextFrame();
    wait->elapsed += Time::Delta();
    // With a limit of 5 and frames of 0.5 seconds, the tenth frame gives up and leaves found
    // false.
    if (wait->elapsed >= limit) co_return;
  }
  wait->found = true;
}

Routine UIMapPopUp::LocationStartState::LocationStartCheck() {
  // Local to this run, so a resumed check starts a new count with the full DELAY_TIME.
  FirstPositionWait wait;
  co_await WaitForFirstPosition(DELAY_TIME, &wait);
  if (!wait.found) {
    ShowBlockFailure(NO_POSITION_MESSAGE);
    ShowNoticeOnTop(NO_POSITION_MESSAGE, {this, &LocationStartState::OpenSettings});
    _locationStartCheck.Forget();
    co_return;
  }
  co_await Seconds(0.2);
  // Kept until after the pause, so that a popup deactivated during it can still resume the check.
  _locationStartCheck.Forget();
  InitMap();
  _mapPopUp->ChangeState(MAP_STATE::NORMAL_STATE);
}

void UIMapPopUp::LocationStartState::InitMap() {
  if (const auto map = _mapPopUp->MapView()) map->SetCenter(Use<Location>().Position());
}

}  // namespace Trovi
