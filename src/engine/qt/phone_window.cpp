/*
 * Turns the window's events into calls on Input, with positions converted by the Stage first.
 * Mouse buttons and the first two fingers share the Primary and Secondary pointers. In event(),
 * returning true ends an event here, while a break passes it on to QQuickWindow and so to the
 * items.
 */
#include "engine/qt/phone_window.h"

#include <optional>

#include "engine/qt/stage.h"

namespace engine {
namespace {

// Qt's angle for one notch of a common mouse wheel, so a delta of -240 is posted as a turn of -2.
constexpr float kWheelNotch = 120;

std::optional<Key> KeyOf(int qtKey) {
  // Qt reports Shift+Tab as Key_Backtab, so both map to Tab and Shift is told apart by its own
  // key.
  static constexpr std::pair<Qt::Key, Key> kKeys[] = {
      {Qt::Key_Escape, Key::Back},   {Qt::Key_Back, Key::Back},
      {Qt::Key_Left, Key::Left},     {Qt::Key_Right, Key::Right},
      {Qt::Key_Up, Key::Up},         {Qt::Key_Down, Key::Down},
      {Qt::Key_PageUp, Key::PageUp}, {Qt::Key_Home, Key::Home},
      {Qt::Key_End, Key::End},       {Qt::Key_PageDown, Key::PageDown},
      {Qt::Key_Enter, Key::Enter},   {Qt::Key_Return, Key::Enter},
      {Qt::Key_Tab, Key::Tab},       {Qt::Key_Backtab, Key::Tab},
      {Qt::Key_Shift, Key::Shift},   {Qt::Key_P, Key::P},
  };
  for (const auto& [from, to] : kKeys) {
    if (from == qtKey) return to;
  }
  return std::nullopt;
}

Vector2 OnScreen(QPointF windowPoint) { return Stage::Current().ToScreen(windowPoint); }

}  // namespace

bool PhoneWindow::event(QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
      PostMouse(static_cast<QMouseEvent&>(*event));
      return true;
    // The press that Qt sends along with a double click has already been posted.
    case QEvent::MouseButtonDblClick:
    case QEvent::Enter:
      return true;
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
      PostTouch(static_cast<QTouchEvent&>(*event));
      return true;
    case QEvent::TouchCancel:
      Input::PostCancel();
      return true;
    case QEvent::Wheel: {
      const auto& wheel = static_cast<QWheelEvent&>(*event);
      const Vector2 turn(wheel.angleDelta().x(), wheel.angleDelta().y());
      Input::PostWheel(OnScreen(wheel.position()), turn / kWheelNotch);
      return true;
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
      if (PostKey(static_cast<QKeyEvent&>(*event))) return true;
      break;
    case QEvent::FocusOut:
      ReleaseKeys();
      break;
    case QEvent::Expose:
    case QEvent::UpdateRequest:
      // Without drawing, these stop here, so QQuickWindow does not start to render because of
      // them.
      if (!_draws) return true;
      break;
    default:
      break;
  }
  return QQuickWindow::event(event);
}

void PhoneWindow::PostMouse(const QMouseEvent& event) {
  const Vector2 position = OnScreen(event.position());
  // Both states come from the buttons now held, not from the one that changed: moving with the
  // left button down posts Primary as pressed and Secondary as not.
  Input::PostPointer(Input::Button::Primary, position, event.buttons() & Qt::LeftButton);
  Input::PostPointer(Input::Button::Secondary, position, event.buttons() & Qt::RightButton);
}

void PhoneWindow::PostTouch(const QTouchEvent& event) {
  const QList<QEventPoint>& fingers = event.points();
  // Remembered by id, so that when this finger lifts first, the other one stays Secondary instead
  // of jumping to Primary.
  if (event.type() == QEvent::TouchBegin) _firstFinger = fingers.first().id();
  for (const QEventPoint& finger : fingers.first(std::min<qsizetype>(2, fingers.size()))) {
    Input::PostPointer(finger.id() == _firstFinger ? Input::Button::Primary : Input::Button::Secondary,
                       OnScreen(finger.position()), finger.state() != QEventPoint::Released);
  }
  // The pinch is the ratio to the previous event: fingers going from 100 to 110 apart post 1.1. A
  // finger that has just landed has no earlier position to compare with.
  if (fingers.size() != 2 || event.touchPointStates().testFlag(QEventPoint::Pressed)) return;
  const qreal before = QLineF(fingers[0].lastPosition(), fingers[1].lastPosition()).length();
  if (before > 0) Input::PostPinch(QLineF(fingers[0].position(), fingers[1].position()).length() / before);
}

// Returns whether the engine took the key. While a field is being typed in, the editing keys are the field's.
bool PhoneWindow::PostKey(const QKeyEvent& event) {
  const std::optional<Key> key = KeyOf(event.key());
  if (!key) return false;
  const bool pressed = event.type() == QEvent::KeyPress;
  const bool typing = activeFocusItem() && activeFocusItem()->flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
  const bool forField = typing && key != Key::Back && key != Key::Tab;
  // Releases are posted even while typing, so a key that went down before the field got the focus
  // does not stay held. Shift is posted and still reaches the field, which needs it for selecting.
  if (!event.isAutoRepeat() && (!forField || !pressed || key == Key::Shift)) Input::PostKey(*key, pressed);
  return !forField;
}

// Their releases will go to whichever window has the focus now.
void PhoneWindow::ReleaseKeys() {
  for (int key = 0; key < static_cast<int>(Key::Count); ++key) Input::PostKey(static_cast<Key>(key), false);
}

}  // namespace engine
