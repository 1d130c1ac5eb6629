#pragma once

#include "engine/base/callback.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace engine {
class Toggle;
class Button;
}  // namespace engine

namespace Trovi {

// A tab of the top menu that tells when it is pressed while it is the one shown already.
class UISpreadTabRepress final : public Component, public PressHandler {
 public:
  Event<void()> OnRepressed;

  void OnPointerDown(const PointerEvent& event) override;
  void OnPointerClick(const PointerEvent& event) override;

 private:
  bool b_wasOn = false;
};

// The menu bar over the feed: the Following and Recommend tabs, the hashtag button and the profile button. It tells
// the feed which tab was chosen, and when a page that it opened covers the feed and when that page is hidden again.
class UISpreadPageTopmenu final : public Component {
 public:
  enum class ToggleType { Following_Type, Recommend_Type, Max_Type };
  enum class OPEN_POPUP_TYPE { HASHTAG, PROFILE };

  // Also raised when the tab shown already is pressed again, so that the feed stages it anew.
  Event<void(Ref<Toggle>, ToggleType)> onChangeMenuType;
  Event<void(OPEN_POPUP_TYPE)> onOpenPopup;
  Event<void()> onClosePopup;

  void Awake() override;
  void Start() override;

  // Opens my page over the feed.
  void ClickProfile();
  // Shows that tab as the chosen one, without telling anyone; any other value changes nothing.
  void ChangeMenuType(ToggleType toggleType);

 private:
  void ClickHashtag();
  void ChooseMenu(ToggleType toggleType);
  void OnHidePopup();
  Ref<Toggle> TabOf(ToggleType toggleType) const;

  Ref<Button> btn_findHashtag;
  Ref<Button> btn_profile;
  Ref<Toggle> btn_following;
  Ref<Toggle> btn_recommend;
};

}  // namespace Trovi
