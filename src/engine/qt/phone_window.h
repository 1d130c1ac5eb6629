#pragma once

#include <QQuickWindow>

#include "engine/scene/input.h"

namespace engine {

// The window. It hands the pointer and the keys to the engine; only typing goes on to the focused item.
class PhoneWindow : public QQuickWindow {
 public:
  explicit PhoneWindow(bool draws) : _draws(draws) {}

 protected:
  bool event(QEvent* event) override;

 private:
  void PostMouse(const QMouseEvent& event);
  void PostTouch(const QTouchEvent& event);
  bool PostKey(const QKeyEvent& event);
  void ReleaseKeys();

  bool _draws;
  int _firstFinger = -1;
};

}  // namespace engine
