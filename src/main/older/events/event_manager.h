#pragma once

#include <memory>
#include <string>

#include "core/events/custom_event.h"
#include "engine/scene/component.h"
#include "engine/scene/texture.h"
#include "engine/scene/tween.h"
#include "net/images/picture_download.h"

namespace engine {
class Button;
class RawImage;
class Toggle;
}  // namespace engine

namespace Trovi {

// The app configuration's event picture over a dimmed screen: new events always show once; a seen one shows again at
// most once a run within a day of its last showing, and not at all within that day once the player has said so.
class EventManager final : public Component {
 public:
  static constexpr char s_lastViewDateKey[] = "lastViewEventDate";
  static constexpr char s_dontLookTodayrkey[] = "dontLookTodayKey";
  static constexpr char s_eventPopupIDKey[] = "eventPopupID";
  static constexpr float kDimAlpha = 0.39f;

  void OnAfterLoginHandler(const CustomEvent& /*event*/) { ShowIfDue(); }
  void OnShowMainMenuHandler(const CustomEvent& /*event*/) { ShowIfDue(); }
  void OnCompleteMainTutorialHandler(const CustomEvent& /*event*/) { ShowIfDue(); }

  bool IsVisibleEventPopup();
  bool IsNewEventPopup() const;
  bool IsViewToday() const;
  void LaunchPanel(bool b_showFlag);
  void LoadEventImg();

  static bool& b_firstViewAfterAppPlay();

 private:
  void Awake() override;
  void Start() override;

  void ShowIfDue();
  void CompleteDownload(TexturePtr texture, const std::string& error);
  void Step(float value);
  void OnCompleteLaunchHandler();
  void OnChangeDontLookLaterToggle(bool on);

  Ref<RawImage> img_event;
  Ref<SceneObject> img_bg;
  Ref<Button> btn_link;
  Ref<Toggle> toggle_dontLookLater;
  Ref<Button> btn_exit;
  Ref<SceneObject> obj_panel;
  int i_initImgW = 0;
  int i_initImgH = 0;
  bool b_showFlag = false;
  std::unique_ptr<PictureDownload> _download;
};

}  // namespace Trovi
