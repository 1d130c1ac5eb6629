#pragma once

#include "engine/base/subscription.h"
#include "engine/scene/component.h"

namespace engine {

// The kit's WorldView: tells its item, just before each frame is drawn, how the main camera stands.
class WorldView : public Component {
 private:
  void OnEnable() override;
  void OnDisable() override;
  void FollowCamera();
  void Show(Json eye);

  Json _shown;
  Subscription _whileEnabled;
};

}  // namespace engine
