#include "main/older/rolling/ui_notice_controller.h"

#include "api/system.h"
#include "engine/scene/time.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "main/older/rolling/ui_alpha_fade_in.h"
#include "net/command/web_net_manager.h"

namespace Trovi {

using enum UINoticeController::NOTICE_STATE;

void UINoticeBackGroundPlayState::Enter() {
  _controller.Object()->SetActive(true);
  _controller.AlphaTween()->SetEnabled(true);
  _controller.AlphaTween()->Restart();
}

bool UINoticeBackGroundPlayState::Update() {
  if (!_controller.AlphaTween()->Enabled()) _controller.ChangeState(NOTICE_PLAY_STATE);
  return true;
}

void UINoticePlayState::Init() { _backGroundWidthHalfSize = _controller.GetComponent<RectTransform>()->Size().x / 2; }

void UINoticePlayState::Enter() { PopNotice(); }

// The line starts with its left edge just beyond the bar's right edge.
bool UINoticePlayState::PopNotice() {
  auto& queue = _controller.Queue();
  if (queue.empty()) return false;
  const auto text = _controller.NoticeText();
  text->SetText(queue.front());
  queue.pop_front();
  const auto rect = text->GetComponent<RectTransform>();
  // The engine has no content size fitter, so the text takes its content's width here, at once.
  rect->SetWidth(text->PreferredWidth());
  _mentHalfWidth = rect->Size().x / 2;
  rect->SetAnchoredPosition({_mentHalfWidth + _backGroundWidthHalfSize, rect->AnchoredPosition().y});
  return true;
}

// By the real clock, so that a line goes on moving while a tutorial holds the game's clock.
bool UINoticePlayState::Update() {
  const auto rect = _controller.NoticeText()->GetComponent<RectTransform>();
  Vector2 position = rect->AnchoredPosition();
  position.x -= MOVE_SPEED * static_cast<float>(Time::UnscaledDelta());
  rect->SetAnchoredPosition(position);
  if (position.x >= -(_backGroundWidthHalfSize + _mentHalfWidth)) return true;
  return PopNotice();
}

void UINoticeController::Awake() {
  MonoSingleton::Awake();
  _noticeBackGroundImage = GetComponent<Image>();
  _alphaTween = GetComponent<UIAlphaFadeIn>();
  _noticeText = Object()->GetComponentInChildren<Text>();
  _noticeStateArray = {std::make_unique<UINoticeBackGroundPlayState>(*this),
                       std::make_unique<UINoticePlayState>(*this)};
}

void UINoticeController::Start() {
  for (const auto& state : _noticeStateArray) state->Init();
  StartRoutine(LoadNMakeRollingMsg());
}

void UINoticeController::OnEnable() {
  if (_curState) StartUpdater();
}

void UINoticeController::OnDisable() { _noticeUpdater.Stop(); }

Routine UINoticeController::LoadNMakeRollingMsg() {
  for (;;) {
    ReqeustMakeRollingMsg();
    co_await Seconds(kRequestSeconds);
  }
}

void UINoticeController::ReqeustMakeRollingMsg() {
  auto& api = GetApi<API::GetMainRollingData>();
  api.Request();
  api.CompleteMsg = {this, &UINoticeController::CompleteLoadNMakeRollingMsg};
}

void UINoticeController::CompleteLoadNMakeRollingMsg(const API::GetMainRollingDataResponse& reply) {
  for (const auto& line : reply.mainRollingMsg) AddNotice(line);
}

void UINoticeController::AddNotice(std::string ment) {
  _noticeList.push_back(std::move(ment));
  if (_curState) return;
  ChangeState(BACK_GROUND_PLAY_STATE);
  if (Object()->ActiveInHierarchy()) StartUpdater();
}

void UINoticeController::ChangeState(NOTICE_STATE state) {
  if (_curState) _curState->Exit();
  _curState = state == MAX_STATE ? nullptr : _noticeStateArray.at(static_cast<size_t>(state)).get();
  if (_curState) _curState->Enter();
}

bool UINoticeController::IsPlayingLines() const {
  return _curState == _noticeStateArray[static_cast<size_t>(NOTICE_PLAY_STATE)].get();
}

void UINoticeController::StartUpdater() {
  _noticeUpdater.Stop();
  _noticeUpdater = StartRoutine(NoticeUpdate());
}

// A pass that runs dry leaves the background shown and the last line out of sight.
Routine UINoticeController::NoticeUpdate() {
  for (;; co_await NextFrame()) {
    // A ChangeState(MAX_STATE) from outside leaves no state, and updating it then would use a null state.
    if (!_curState) co_return;
    if (!_curState->Update()) {
      _curState = nullptr;
      co_return;
    }
  }
}

}  // namespace Trovi
