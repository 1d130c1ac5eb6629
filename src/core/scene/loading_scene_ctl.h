#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class Canvas;
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

// Matches the screen's width where the screen is narrower than the canvas's shape, and its height otherwise. The match
// is kept live, not fixed at the call: a desktop window can change shape afterwards, and a fixed side would crop it.
void FitCanvasToScreen(Canvas& canvas);

// Covers a scene switch: the last picture of the scene being left, a veil, a message and a progress bar.
class LoadingSceneCTL final : public Component {
 public:
  // Made on first use and kept for the run.
  static Ref<LoadingSceneCTL> GetInstance();

  void LaunchPanel(bool b_showFlag);
  void UploadSceneBGTexture(TexturePtr texture, const std::string& s_loadingMsg);
  void UpdateLoadingBar(float f_loadPercent);
  float GetLoadingProgressValue() const;
  // Fits the overlay to the screen and empties the bar; run when the overlay is made.
  void SetInit();

 private:
  void Awake() override;

  Ref<RawImage> img_curSceneCapture;
  Ref<SceneObject> img_bg;
  Ref<Slider> img_loadPercentBar;
  Ref<Text> label_loadingInfo;
};

}  // namespace Trovi
