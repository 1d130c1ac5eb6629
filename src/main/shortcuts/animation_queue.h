#pragma once

#include <vector>

#include "engine/base/easing.h"
#include "engine/scene/component.h"
#include "engine/scene/tween.h"
#include "platform/prelude.h"

namespace Trovi {

// Moves several objects at once, each after its own delay, so that panels slide in one after another.
class AnimationQueue final : public Component {
 public:
  struct QueueInfo {
    Ref<SceneObject> targetObj;
    Vector3 v3_start;
    Vector3 v3_tPos;
    float f_tweenTime = 0;
    float f_tweenDelayTime = 0;
    Ease easeType = Ease::Linear;
    Action endCallback;
    Action startCallback;
    Action resetCallback;
    bool b_startFade = false;
  };

  // Steps are kept in the order added, and never merged or removed.
  void AddAnimationQueue(Ref<SceneObject> targetObj, Vector3 v3_start, Vector3 v3_tPos, float f_tweenTime,
                         float f_tweenDelayTime, Ease easeType, Action endCallback = nullptr,
                         Action startCallback = nullptr, Action resetCallback = nullptr, bool b_startFade = false);
  // Forward play hides every object and lets each appear at its start when its delay ends, then slide to its target;
  // reverse play slides each back from where it is. `b_initFlag` first puts a forward object at its start.
  void PlayAnimation(bool b_initFlag, bool b_reverse);
  void ResetPos();
  void ResetPosNScale();
  void ResetPosNScaleAppear();
  // Leaves every object where it is; there is no resume.
  void PauseAnimation();
  int GetAniQueueLen() const { return static_cast<int>(a_queues.size()); }

 private:
  struct Step {
    QueueInfo info;
    Tween tween;
  };

  void Play(Step& step, bool b_initFlag, bool b_reverse);
  static void Cancel(Step& step);

  std::vector<Step> a_queues;
};

}  // namespace Trovi
