#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class RawImage;
}

namespace Trovi {

// A picture that plays its frames in a loop, each for f_aniInterval, holding the second to last f_endframeInterval
// longer. Template: `property var a_aniSpriate: ["art/pibbo/idle", "art/pibbo/wave"]` on a Picture.
class AnimationGif final : public Component {
 public:
  std::vector<std::string> a_aniSpriate;  // picture resources
  Ref<RawImage> img_ani;
  float f_aniInterval = 0.5f;
  float f_endframeInterval = 2;

  // From the first frame again.
  void PlayAni();
  // The one on show.
  size_t ShownFrame() const { return _shown; }

 private:
  void Awake() override;
  void Start() override { PlayAni(); }
  Routine Loop();

  RoutineHandle PlayAniCoroutine;
  size_t _shown = 0;
};

}  // namespace Trovi
