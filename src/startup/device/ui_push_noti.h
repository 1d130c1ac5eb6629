#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "platform/prelude.h"

namespace Trovi {

// An in-app banner for a push message, made on first use and kept for the run. It rests on the screen once shown and
// hides when tapped. Pushes are shown as the phone's own notifications; this is for a screen that wants its own.
class UIPushNoti final : public Component {
 public:
  static Ref<UIPushNoti> GetInstance();

  void OnNotification(const std::string& titleMessage, const std::string& bodyMessage);
  void OnNotificationEnd();

 private:
  void Awake() override;

  Ref<SceneObject> tran_content;
  Ref<Text> label_noti;
  Vector3 v3_initPos;
  Vector3 v3_sPos;  // hidden, just above the screen
};

}  // namespace Trovi
