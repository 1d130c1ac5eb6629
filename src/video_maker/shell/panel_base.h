#pragma once

#include "core/events/event_dispatcher.h"
#include "engine/scene/tween.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace Trovi {

class UIMakeVideo;

inline constexpr const char* kMakerClickSound = "Sounds/Common/NormalClickSnd";
inline constexpr const char* kMakerWarningSound = "Sounds/Common/WarningSnd";
// Plays one of the app's short sounds, where there is a sound centre.
void PlayMakerSound(const char* path = kMakerClickSound);

// Base of the maker's four full-screen panels: it slides a panel in and out along the screen's width and wires the
// optional back and next buttons. The template names them `btn_prev`, `btn_next` and `img_bg`.
class UIMakeVideo_PanelBase : public EventDispatcher {
 public:
  virtual void SetInit();
  virtual void SetStage() {}
  // Forward: the shown panel comes in from the right and the hidden one leaves to the left; back, the reverse.
  virtual void LaunchPanel(bool showFlag, bool forward);
  virtual void Reset() {}
  virtual void AddEvent();
  virtual void OnClickNextBtn();
  virtual void OnCompleteLaunchPanel();

  bool IsShown() const { return b_showFlag; }
  // Whether what the panel shows is playing now: a recording, a preview.
  virtual bool IsPlayingMedia() const { return false; }
  Vector3 InitPos() const { return v3_initPos; }

  static constexpr double kShowSeconds = 0.8;
  static constexpr double kHideSeconds = 0.5;
  static constexpr const char* kClickSound = kMakerClickSound;

 protected:
  void Awake() override { SetInit(); }
  void Start() override;
  // The maker this panel belongs to, or null outside one.
  Ref<UIMakeVideo> Maker() const;
  static void PlayClick() { PlayMakerSound(); }
  // The screen's width in the panel's local units: the distance a slide covers. In pixels, as a phone measures it, a
  // window narrower than the canvas would stop a leaving panel part way on screen.
  float SlideWidth() const;

  Ref<Button> btn_prev;
  Ref<Button> btn_next;
  Ref<Image> img_bg;
  bool b_showFlag = false;
  Vector3 v3_initPos;
  Tween _slide;

 private:
  void OnClickPrevBtn();
  void ClickNext();
};

}  // namespace Trovi
