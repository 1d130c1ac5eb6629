#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "platform/prelude.h"

namespace engine {
class RawImage;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

// Covers a scene switch: the last picture of the scene being left, a veil, a message and a progress bar.
class LoadingSceneCTL final : public Component {
 public:
  // Made on first use and kept for the run.
  static Ref<LoadingSceneCTL> GetInstance();

  void LaunchPanel(bool b_showFlag);
  void UploadSceneBGTexture(TexturePtr texture, const std::string& s_loadingMsg);
  void UpdateLoadingBar(float f_loadPercent);
  float GetLoadingProgressValue() const;

 private:
  void Awake() override;

  Ref<RawImage> img_curSceneCapture;
  Ref<SceneObject> img_bg;
  Ref<Slider> img_loadPercentBar;
  Ref<Text> label_loadingInfo;
};

}  // namespace Trovi
