#include "core/effects/input_relays.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/scene/time.h"
#include "engine/world/collider.h"

namespace Trovi {
namespace {

constexpr float kClickCountForgotten = 1;
constexpr float kTapCountForgotten = 1;

}  // namespace

void UIEventReciever::EventProcess(EVENT_TYPE type, const PointerEvent& eventData) {
  if (const OnEvent& handler = Slot(type)) handler(type, eventData, ExtraData);
}

// A second click within the delay is a double click. One later than a second but within one is not, and leaves the
// count at two, so that the third only clears it.
void UIEventReciever::OnPointerClick(const PointerEvent& eventData) {
  EventProcess(EVENT_TYPE::CLICK, eventData);
  const auto now = static_cast<float>(Time::Now());
  if (++_clicked == 1) _doubleClickTimer = now;
  if (_clicked > 1 && now - _doubleClickTimer < _doubleClickDelay) {
    _doubleClickTimer = 0;
    _clicked = 0;
    EventProcess(EVENT_TYPE::DOUBLE_CLICK, eventData);
    return;
  }
  if (_clicked > 2 || now - _doubleClickTimer > kClickCountForgotten) _clicked = 0;
}

bool UIEventReciever::AcceptsDrag(Vector2) const {
  return std::ranges::any_of(std::array{EVENT_TYPE::BEGIN_DRAG, EVENT_TYPE::DRAG, EVENT_TYPE::END_DRAG},
                             [&](EVENT_TYPE type) { return static_cast<bool>(EventMsgs[static_cast<size_t>(type)]); });
}

void UIEventReciever::OnDestroy() {
  for (OnEvent& slot : EventMsgs) slot = nullptr;
}

int ScaledDragThreshold(int threshold, float dpi) {
  return std::max(threshold, static_cast<int>(dpi * static_cast<float>(threshold) / 160));
}

void CustomEventSystemManager::Start() {
  const int threshold = static_cast<int>(PointerEvents::DragThreshold());
  PointerEvents::SetDragThreshold(static_cast<float>(ScaledDragThreshold(threshold, Screen::Dpi())));
}

void DoubleTouchDetect::Start() {
  f_distanceThreshouldTouches = f_doubleClickDetectDistanceRatio * Screen::Size().y;
  Log::Debug(Format("f_distanceThreshouldTouches:{0}", f_distanceThreshouldTouches));
}

void DoubleTouchDetect::Update() {
  const Input::Pointer& first = Input::Primary();
  const Input::Pointer& second = Input::Secondary();
  // The pointers stop at two, so a held second one with the first just lifted is exactly two touches.
  if (!first.released || !second.held) return;
  const auto now = static_cast<float>(Time::Now());
  ++i_clickCnt;
  if (now - f_clickedTime > kTapCountForgotten) {
    i_clickCnt = 1;
  } else if (i_clickCnt >= 2) {
    if (now - f_clickedTime < f_doubleClickChkTime) {
      const float distance = (first.position - second.position).Length();
      Log::Debug(Format("distance:{0}", distance));
      if (distance > f_distanceThreshouldTouches && onDoubleClickTouch) onDoubleClickTouch();
      i_clickCnt = 0;
    } else {
      i_clickCnt = 1;
    }
  }
  f_clickedTime = now;
}

void TouchDelegatorTrovi::Awake() {
  m_touchCollider = Object()->GetComponent<Collider>();
  if (!m_touchCollider) return;  // a template that gives it no collider would crash here; it relays nothing instead
  m_touchCollider->TriggerEntered.Add(this, &TouchDelegatorTrovi::TriggerEntered);
  m_touchCollider->CollisionEntered.Add(this, &TouchDelegatorTrovi::CollisionEntered);
}

}  // namespace Trovi
