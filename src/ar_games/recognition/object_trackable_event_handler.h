#pragma once

#include "ar_games/recognition/image_tracker.h"
#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Sits on an image target and turns its status changes into "found" and "lost", which the tracking states plug into.
class ObjectTrackableEventHandler final : public Component {
 public:
  using OnTrackingFoundCallBack = Action;
  using OnTrackingLostCallBack = Action;

  // Single slots, set and cleared by whoever listens.
  OnTrackingFoundCallBack TrackingFoundMsg;
  OnTrackingLostCallBack TrackingLostMsg;

  void OnTrackableStateChanged(TrackableStatus previousStatus, TrackableStatus newStatus);
  TrackableStatus PreviousStatus() const { return m_PreviousStatus; }
  TrackableStatus NewStatus() const { return m_NewStatus; }
  void OnTrackingFound();
  void OnTrackingLost();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  Ref<ImageTrackable> mTrackableBehaviour;
  TrackableStatus m_PreviousStatus = TrackableStatus::NO_POSE;
  TrackableStatus m_NewStatus = TrackableStatus::NO_POSE;
};

}  // namespace Trovi
