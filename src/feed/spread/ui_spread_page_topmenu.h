#pragma once

#include "engine/base/callback.h"
#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/ui/pointer_events.h"
#include "platform/prelude.h"

namespace engine {
class Toggle;
class Button;
class Text;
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

  // The tab pressed is the kit's tab toggle, the toolkit's form of a tab button. Also raised when the tab shown already
  // is pressed again, as a button would be, so that the feed stages it anew.
  Event<void(Ref<Toggle>, ToggleType)> onChangeMenuType;
  Event<void(OPEN_POPUP_TYPE)> onOpenPopup;
  Event<void()> onClosePopup;

  void Awake() override;
  void Start() override;

  // Opens my page over the feed.
  void ClickProfile();
  // Colours the two tab labels for that tab, without telling anyone; any other value changes nothing.
  void ChangeMenuType(ToggleType toggleType);

 private:
  void ClickHashtag();
  void ChooseMenu(ToggleType toggleType);
  void OnHidePopup();
  Ref<Toggle> TabOf(ToggleType toggleType) const;

  Color c_activeToggleColor = Color::White();
  Color c_deactiveToggleColor = Color::White();
  Ref<Text> label_recomment;
  Ref<Text> label_follow;
  Ref<Button> btn_findHashtag;
  Ref<Button> btn_profile;
  // The kit's tab toggles, as onChangeMenuType says.
  Ref<Toggle> btn_following;
  Ref<Toggle> btn_recommend;
};

}  // namespace Trovi
