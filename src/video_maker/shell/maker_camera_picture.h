#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class FrameSource;
}

namespace Trovi {

// The live camera picture behind the maker's panels, as the maker and the record panel drive it. The composed picture
// (camera, filter, duet partner, challenge mark) derives from it; on its own it shows and hides its object and records
// nothing.
class MakerCameraPicture : public Component {
 public:
  virtual void SetVisibleWebcam(bool visible);
  virtual void SetPause(bool paused) { b_paused = paused; }
  // The record panel is about to show: set up the picture's texture.
  virtual void SetInitWebcamTexture() {}
  virtual void InitARCamera() {}
  // Between the front and the back camera; the drawn street is the only one.
  virtual void SwitchCamera() {}
  // What the record panel records: here the camera's live frame, or the drawn street where the phone has no camera.
  virtual std::shared_ptr<FrameSource> RecordedPicture();

  bool IsVisible() const;
  bool IsPaused() const { return b_paused; }

 protected:
  bool b_paused = false;

 private:
  std::shared_ptr<FrameSource> _picture;
};

}  // namespace Trovi
