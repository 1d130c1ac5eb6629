#include "core/effects/animation_gif.h"

#include "core/util/string_util.h"
#include "engine/scene/resources.h"
#include "engine/ui/raw_image.h"

namespace Trovi {

void AnimationGif::Awake() {
  const SceneObject& object = *Object();
  // Held by name: a range over a member of the temporary would outlive it.
  const Json frames = object.Get("a_aniSpriate");
  for (const Json& frame : frames.Items()) a_aniSpriate.push_back(frame.AsString());
  f_aniInterval = object.Get("f_aniInterval").AsFloat(f_aniInterval);
  f_endframeInterval = object.Get("f_endframeInterval").AsFloat(f_endframeInterval);
  img_ani = object.Require<RawImage>();
}

void AnimationGif::PlayAni() {
  StringUtil::PrintLog("PlayAni !!", "magenta");
  PlayAniCoroutine.Stop();
  PlayAniCoroutine = StartRoutine(Loop());
}

// The extra hold comes before the last frame is shown, not after it.
Routine AnimationGif::Loop() {
  const size_t count = a_aniSpriate.size();
  if (count == 0) co_return;
  size_t frame = 0;
  while (true) {
    img_ani->SetTexture(Resources::LoadTexture(a_aniSpriate[frame]));
    _shown = frame;
    co_await Seconds(f_aniInterval);
    frame = (frame + 1) % count;
    if (frame == count - 1) co_await Seconds(f_endframeInterval);
  }
}

}  // namespace Trovi
