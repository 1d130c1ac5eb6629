/*
 * Connects to the clip events of the animator on Awake and passes on those with one fixed name.
 */
#include "core/events/event_relays.h"

#include "engine/world/animator.h"

namespace Trovi {

void AnimationEventListener::Awake() {
  const Ref<Animator> animator = GetComponent<Animator>();
  if (!animator) return;
  animator->OnClipEvent.Add(this, [this](const std::string& name, const std::string& text) {
    if (name == "OnTriggerAnimationEvent") OnTriggerAnimationEvent(text);
  });
}

}  // namespace Trovi
