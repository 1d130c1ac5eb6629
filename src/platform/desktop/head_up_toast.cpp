/*
 * Fills a toast template with plain text and lets it destroy itself after kToastSeconds. The toast
 * before it is looked up by kToastName and destroyed first, so two do not lie over each other.
 * Without the template nothing is shown.
 */
#include "platform/desktop/head_up_toast.h"

#include "engine/scene/component.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/text.h"

namespace platform {

using namespace engine;

namespace {

constexpr std::string_view kToastTemplate = "ui/phone/HeadUpToast";
constexpr std::string_view kToastName = "HeadUpToast";
constexpr int kToastOrder = 31000;  // over everything the app draws, as the phone's own
constexpr double kToastSeconds = 4;

// Hides itself after a while.
class Toast final : public Component {
 public:
  void Start() override {
    After(kToastSeconds, {this, [this] { Object()->Destroy(); }});
  }
};

}  // namespace

void ShowHeadUpToast(const std::string& title, const std::string& message) {
  if (const Ref<SceneObject> shown = SceneObject::FindAnywhere(kToastName)) shown->Destroy();
  const Ref<SceneObject> toast = SceneObject::Instantiate(std::string(kToastTemplate));
  if (!toast) return;
  // A scene change within those seconds would otherwise take the toast along.
  toast->KeepAcrossScenes();
  toast->Set("sortingOrder", kToastOrder);
  toast->Child<Text>("Title_Txt")->SetPlainText(title);
  toast->Child<Text>("Message_Txt")->SetPlainText(message);
  // Starts the countdown, which belongs to this toast alone.
  toast->AddComponent<Toast>();
}

}  // namespace platform
