/*
 * Starts and stops the cameras and hands pictures from the feed's thread to the main one. Show and
 * ShowNothing only leave word under the mutex; Frame, on the main thread, takes it and brings the
 * shown texture up to date.
 */
#include "platform/ar_camera.h"

#include <algorithm>
#include <memory>

#include "engine/base/per_run.h"

namespace platform {

using engine::TexturePtr;

void DrawnStreetCamera::Install() { engine::Provide<ArCamera>(std::make_shared<DrawnStreetCamera>()); }

void DrawnStreetCamera::Start() {
  if (_started) return;
  _started = true;
  OnStarted();
}

void StreamingCamera::Start() {
  if (_started) return;
  _started = true;
  StartFeed();
  OnStarted();
}

void StreamingCamera::Stop() {
  if (!_started) return;
  _started = false;
  StopFeed();
  ShowNothing();
}

void StreamingCamera::Show(TexturePtr picture) {
  const std::scoped_lock lock(_mutex);
  _arrived = std::move(picture);
  _cleared = false;
}

void StreamingCamera::ShowNothing() {
  const std::scoped_lock lock(_mutex);
  _arrived = nullptr;
  _cleared = true;
}

TexturePtr StreamingCamera::Frame() const {
  TexturePtr arrived;
  {
    // Held only for the handover. The pixels are copied after it is released, so a feed calling
    // Show does not wait for that.
    const std::scoped_lock lock(_mutex);
    if (std::exchange(_cleared, false)) _shown = nullptr;
    arrived = std::move(_arrived);
    _arrived = nullptr;
  }
  if (!arrived) return _shown;
  const bool sameSize = _shown && _shown->Width() == arrived->Width() && _shown->Height() == arrived->Height();
  // The first picture, or one of another size, becomes the shown texture itself, so the pointer
  // returned changes here.
  if (!sameSize) return _shown = std::move(arrived);
  std::ranges::copy(std::as_const(*arrived).Pixels(), _shown->Pixels().begin());
  _shown->Apply();
  return _shown;
}

}  // namespace platform
