#include "main/shortcuts/animation_queue.h"

#include <memory>

namespace Trovi {

void AnimationQueue::AddAnimationQueue(Ref<SceneObject> targetObj, Vector3 v3_start, Vector3 v3_tPos, float f_tweenTime,
                                       float f_tweenDelayTime, Ease easeType, Action endCallback, Action startCallback,
                                       Action resetCallback, bool b_startFade) {
  a_queues.push_back({{std::move(targetObj), v3_start, v3_tPos, f_tweenTime, f_tweenDelayTime, easeType,
                       std::move(endCallback), std::move(startCallback), std::move(resetCallback), b_startFade},
                      {}});
}

void AnimationQueue::PlayAnimation(bool b_initFlag, bool b_reverse) {
  for (Step& step : a_queues) Play(step, b_initFlag, b_reverse);
}

void AnimationQueue::Play(Step& step, bool b_initFlag, bool b_reverse) {
  const QueueInfo& info = step.info;
  const Ref<SceneObject> target = info.targetObj;
  if (!target) return;
  // A play over one still running would leave two moves pulling the object towards different places.
  Cancel(step);
  if (b_initFlag && !b_reverse) target->SetLocalPosition(info.v3_start);
  if (!b_reverse) target->SetActive(false);

  // The move starts from wherever the object is once its delay has passed.
  struct Move {
    bool started = false;
    Vector3 from;
  };
  const auto move = std::make_shared<Move>();
  const Vector3 to = b_reverse ? info.v3_start : info.v3_tPos;
  const bool fades = info.b_startFade && !b_reverse;
  // The fade runs on the object's opacity, which every graphic under it takes on, and not on each graphic's own alpha:
  // setting those to the progress would leave a translucent graphic under the object opaque at the end.
  step.tween = Tween::Run(this, info.f_tweenTime,
                          {this,
                           [start = info.startCallback, target, move, to, fades, b_reverse](float t) {
                             if (!target) return;
                             if (!std::exchange(move->started, true)) {
                               if (!b_reverse) target->SetActive(true);
                               if (fades) target->SetOpacity(0);
                               move->from = target->LocalPosition();
                               if (start) start();
                             }
                             target->SetLocalPosition(LerpUnclamped(move->from, to, t));
                             if (fades) target->SetOpacity(t);
                           }})
                   .SetEase(info.easeType)
                   .SetDelay(info.f_tweenDelayTime)
                   .OnComplete(info.endCallback);
}

void AnimationQueue::Cancel(Step& step) {
  step.tween.Stop();
  if (step.info.targetObj) Tween::StopAll(step.info.targetObj.Get());
}

void AnimationQueue::ResetPos() {
  for (Step& step : a_queues) {
    Cancel(step);
    if (!step.info.targetObj) continue;
    step.info.targetObj->SetLocalPosition(step.info.v3_start);
    step.info.targetObj->SetActive(false);
  }
}

void AnimationQueue::ResetPosNScale() {
  ResetPos();
  for (Step& step : a_queues) {
    if (step.info.targetObj) step.info.targetObj->SetLocalScale(1);
  }
}

void AnimationQueue::ResetPosNScaleAppear() {
  for (Step& step : a_queues) {
    Cancel(step);
    const Ref<SceneObject> target = step.info.targetObj;
    if (!target) continue;
    target->SetLocalPosition(step.info.v3_tPos);
    target->SetLocalScale(1);
    target->SetActive(true);
    if (step.info.resetCallback) step.info.resetCallback();
  }
}

void AnimationQueue::PauseAnimation() {
  for (Step& step : a_queues) Cancel(step);
}

}  // namespace Trovi
