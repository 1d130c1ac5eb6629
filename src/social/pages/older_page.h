#pragma once

#include <string>
#include <string_view>

#include "core/popup/popup_list_manager.h"
#include "core/ui_base.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene_object.h"

namespace engine {
class Canvas;
}

namespace Quarno {

// Base of the older video-sharing pages: one page per class, built hidden from its template on first use, kept in
// the scene, and shown or hidden by LaunchPanel with an entry on the back-key stack while it is open.
//
//   Ref<UIMyPagePopup> UIMyPagePopup::GetInstance() {
//     return Quarno::BuildOlderPage<UIMyPagePopup>("prefab_myPagePopup", "obj_myPagePopup",
//     POPUP_PROP::IN_MAIN_CANVAS);
//   }
class UIPopupBase : public Trovi::UIBase {
 public:
  enum class POPUP_PROP { IN_MAIN_CANVAS = 0, IN_POPUP_CANVAS = 1 };

  // Makes the page a child of the popup layer or of the feed page's parent, covering it, drawn last.
  void SetInitInstance(POPUP_PROP popupProp);
  // Overrides call this first, then prepare or undo their own contents.
  virtual void LaunchPanel(bool b_show);
  // The back key's entry: only deactivates the page. Pages whose hiding must undo their set-up override it.
  virtual bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey);

  bool b_showFlag = false;
  Ref<Canvas> canvas;
  // Told once when the page object goes inactive, by any route; its listeners are then forgotten, so a listener
  // subscribes again at each show.
  Event<void()> OnHidePopup;

 protected:
  void OnDisable() override;
  Trovi::CloseCallback CloseEntry() { return {this, &UIPopupBase::ClosePopupPanelFromPopupListManager}; }
  // Lifts the page's canvas over the others of its layer.
  void RaiseInPopupLayer();

  POPUP_PROP e_popupProp = POPUP_PROP::IN_POPUP_CANVAS;
};

// Where the older pages' templates live, below assets/.
inline constexpr std::string_view kOlderPagePrefabs = "Prefabs/UIMain/SNS/";

template <class Page>
struct OlderPageSlot {
  Ref<Page> instance;
};

// Whether a freshly built page waits hidden until it is launched, or stays as made for an opener that shows it at once.
enum class BuiltPage { Hidden, Shown };

// The page of that class, built from Prefabs/UIMain/SNS/<prefab> on first use and after its scene went: named,
// initialised and placed by `place`, then hidden unless asked otherwise. Null, after a logged fault, when the template
// is missing.
template <class Page, class Place>
Ref<Page> BuildOlderPage(std::string_view prefab, std::string_view objectName, Place place,
                         BuiltPage built = BuiltPage::Hidden) {
  Ref<Page>& slot = Trovi::PerRun<OlderPageSlot<Page>>().instance;
  if (slot && !slot->Object()->IsDoomed()) return slot;
  const Ref<SceneObject> object = SceneObject::Instantiate(std::string(kOlderPagePrefabs) + std::string(prefab));
  if (!object) return nullptr;
  object->SetName(std::string(objectName));
  slot = object->Require<Page>();
  // Placed before its set-up, so that its lists measure the room they have where they are shown.
  place(*slot);
  if constexpr (requires { slot->Init(); }) slot->Init();
  if (built == BuiltPage::Hidden) object->SetActive(false);
  return slot;
}

template <class Page>
Ref<Page> BuildOlderPage(std::string_view prefab, std::string_view objectName, UIPopupBase::POPUP_PROP popupProp,
                         BuiltPage built = BuiltPage::Hidden) {
  return BuildOlderPage<Page>(
      prefab, objectName, [popupProp](Page& page) { page.SetInitInstance(popupProp); }, built);
}

// The page of that class if it was built and still lives; never builds it.
template <class Page>
Ref<Page> ExistingOlderPage() {
  const Ref<Page>& slot = Trovi::PerRun<OlderPageSlot<Page>>().instance;
  return slot && !slot->Object()->IsDoomed() ? slot : nullptr;
}

// Whether the pointer is over that button, whose press is then its own and not its list row's.
bool PointerIsOn(const Ref<SceneObject>& button);

// Draws the canvas over every other canvas of the scene's own layer, below the popups: canvases sort across the
// scene, so a page that is only the last sibling could still be drawn under another page.
void RaiseInMainLayer(const Ref<Canvas>& canvas);

// Where the pages of the main layer hang: beside the feed page, or else on the main scene's page parent.
Ref<SceneObject> MainPageLayer();
// Gives a page a parent, zero position, unit scale and the last place among its siblings. Its root is a canvas, which
// covers the window by itself, so no anchors are set.
void PlaceOlderPage(SceneObject& page, Ref<SceneObject> parent);

}  // namespace Quarno
