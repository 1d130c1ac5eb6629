#include "map/collect/collect_page.h"

#include <utility>

#include "core/popup/notices.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "map/collect/collect_normal_state.h"
#include "map/popup/ui_map_popup.h"
#include "platform/location.h"
#include "platform/map/map_view.h"

namespace Trovi {
namespace {

using enum CollectPage::COLLECT_SUB_STATE;

Ref<CollectPage>& Current() { return PerRun<Ref<CollectPage>>(); }

}  // namespace

Ref<CollectPage> CollectPage::Instance() { return Current(); }

CollectPage::CollectPage() = default;

CollectPage::~CollectPage() = default;

// The page runs once the bar's scene has shown it for the first time; the map lies under the page, in the scene.
void CollectPage::Start() {
  EnsureMapWorld();
  // The map world is made with its camera off, for the map screen that shows it to switch on.
  if (const auto camera = SceneObject::Root().Find("MapCamera")) camera->SetActive(true);
  if (const auto map = SceneObject::Root().Find("Map")) _mapView = map->GetComponent<platform::MapView>();
  _raderAnim = Object()->GetComponentInChildren<Animator>();
  _subStates = {std::make_unique<PermissionLocationState>(this, true, "위치 권한 확인 중..."),
                std::make_unique<LocationStartState>(this, true, "위치 초기화 중..."),
                std::make_unique<NormalState>(this, false, "")};
  ChangeSubState(PERMISSION_LOCATION_STATE);
  Current() = this;
}

// The type changes only once Enter has returned. An Enter that moved on to the next state at once, as the location
// state does with a position at hand, leaves that state's type: this one's would name a state that is not current.
void CollectPage::ChangeSubState(COLLECT_SUB_STATE state) {
  if (_curSubState) _curSubState->Exit();
  CollectPageStateBase* entered = _subStates.at(static_cast<size_t>(state)).get();
  _curSubState = entered;
  entered->Enter();
  if (_curSubState == entered) _curSubStateType = state;
}

CollectPageStateBase* CollectPage::GetSubState(int index) const {
  if (index < 0 || index >= static_cast<int>(kSubStates)) return nullptr;
  return _subStates[static_cast<size_t>(index)].get();
}

NormalState* CollectPage::GetNormalState() const {
  return static_cast<NormalState*>(GetSubState(static_cast<int>(NORMAL_STATE)));
}

void CollectPage::RetryMapEvent() {
  if (auto* normal = GetNormalState()) normal->RetryMapEvent();
}

// The map's camera rests while the page is hidden: left on under the bar's other pages, which cover it whole, it would
// draw the 3D map every frame for nothing that shows.
void CollectPage::OnEnable() {
  if (const auto camera = SceneObject::Root().Find("MapCamera")) camera->SetActive(true);
  if (_curSubState) _curSubState->OnPageEnable();
}

void CollectPage::OnDisable() {
  if (const auto camera = SceneObject::Root().Find("MapCamera")) camera->SetActive(false);
  if (_curSubState) _curSubState->OnPageDisable();
}

void CollectPage::OnDestroy() {
  if (_curSubState) _curSubState->OnPageDestroy();
  if (Current() == this) Current() = nullptr;
}

void CollectPage::Update() {
  if (_curSubState) _curSubState->OnPageUpdate();
}

CollectPageStateBase::CollectPageStateBase(Ref<CollectPage> page, bool blockVisible, std::string msg)
    : _page(page), _blockVisible(blockVisible), _msg(std::move(msg)) {
  _blockImg = page->Child(BLOCK_IMG);
  _loadingText = _blockImg->GetComponentInChildren<Text>();
  _blockImg->SetActive(false);
}

void CollectPageStateBase::Enter() {
  _blockImg->SetActive(_blockVisible);
  if (const auto spinner = _blockImg->Child("Loading_Spinner")) spinner->SetActive(true);
  _loadingText->SetText(_msg);
}

// After a refusal or a time-out nothing checks again, so a block still turning and saying it checks would tell the
// player, once the notice is gone, that the map is on its way.
void CollectPageStateBase::ShowBlockFailure(std::string_view message) {
  if (const auto spinner = _blockImg->Child("Loading_Spinner")) spinner->SetActive(false);
  _loadingText->SetText(message);
}

void PermissionLocationState::Enter() {
  CollectPageStateBase::Enter();
  _check.Forget();
  _change.Forget();
  _changeWaited = false;
  _answer = RequestPermissionType::Max_Type;
  auto& permissions = Use<Permissions>();
  if (permissions.IsGranted(Permissions::kFineLocation)) {
    return _change.Start(_page, [this] { return ChangeLocationStart(); });
  }
  _check.Start(_page, [this] { return CheckRequestPermission(); });
  permissions.Request(Permissions::kFineLocation, {this, &PermissionLocationState::Answered});
}

void PermissionLocationState::Answered(Permissions::Answer answer) {
  _answer = AnswerType<RequestPermissionType>(answer);
}

// The same check goes on where the page's deactivation stopped it, so the player is not asked twice.
void PermissionLocationState::OnPageEnable() {
  _check.Resume(_page);
  _change.Resume(_page);
}

// Started again after the page's hiding, its frame's wait is behind it, and the switch comes at once.
Routine PermissionLocationState::ChangeLocationStart() {
  if (!std::exchange(_changeWaited, true)) co_await NextFrame();
  _change.Forget();
  _page->ChangeSubState(LOCATION_START_STATE);
}

Routine PermissionLocationState::CheckRequestPermission() {
  co_await Until([&] { return _answer != RequestPermissionType::Max_Type; });
  _check.Forget();
  if (_answer == RequestPermissionType::Granted_Type) {
    _page->ChangeSubState(LOCATION_START_STATE);
  } else {
    ShowBlockFailure(DENIED_MESSAGE);
    ShowNoticeOnTop(DENIED_MESSAGE, {this, &PermissionLocationState::OpenSettings});
  }
}

void LocationStartState::Enter() {
  CollectPageStateBase::Enter();
  _check.Forget();
  _wait = {};
  auto& location = Use<Location>();
  if (!location.IsEnabledByUser()) location.Start();
  // A page that is not shown starts the check when it is.
  if (_page->Object()->ActiveInHierarchy()) {
    _check.Start(_page, [this] { return LocationStartCheck(); });
  } else {
    _check.Prepare([this] { return LocationStartCheck(); });
  }
}

void LocationStartState::OnPageEnable() { _check.Resume(_page); }

// The time allowed counts only once location is on, and only the frames in which the page runs; started again after
// the page's hiding, the check goes on where it was. A position that is there already switches to the map in the same
// frame.
Routine LocationStartState::LocationStartCheck() {
  co_await WaitForFirstPosition(DELAY_TIME, &_wait);
  _check.Forget();
  if (!_wait.found) {
    ShowBlockFailure(NO_POSITION_MESSAGE);
    ShowNoticeOnTop(NO_POSITION_MESSAGE, {this, &LocationStartState::OpenSettings});
    co_return;
  }
  InitMap();
  _page->ChangeSubState(NORMAL_STATE);
}

void LocationStartState::InitMap() {
  if (const auto map = _page->MapView()) map->SetCenter(Use<Location>().Position());
}

}  // namespace Trovi
