#include "social/pages/quarno_tab_group.h"

#include "core/motion/button_scale.h"
#include "engine/base/format.h"
#include "engine/base/geometry.h"
#include "engine/base/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"

namespace Trovi {
namespace {

// Templates write a colour as "#AARRGGBB", its alpha first.
Color ReadColor(const SceneObject& object, std::string_view property, Color fallback) {
  return Color::FromArgb(object.Get(property).AsString(), fallback);
}

}  // namespace

void QuarnoTabGroup::Awake() {
  i_activeTabIndex = -1;
  a_tabMenus = Object()->GetComponentsInChildren<Toggle>();
  for (const auto& tab : a_tabMenus) {
    const Ref<SceneObject> background = tab->Object()->Find("TabBG");
    a_tabBGImg.push_back(background ? background->GetComponent<Image>() : tab->GetComponent<Image>());
    a_quarnoToggleBtn.push_back(tab->GetComponent<QuarnoButtonScaleUGUI>());
  }
  img_activeRect = Object()->Find<RectTransform>("img_activeRect");
  c_activeTabBG = ReadColor(*Object(), "c_activeTabBG", c_activeTabBG);
  c_normalTabBG = ReadColor(*Object(), "c_normalTabBG", c_normalTabBG);
  b_activeColorEffect = Object()->Get("b_activeColorEffect").AsBool(true);
}

void QuarnoTabGroup::Start() {
  // A tab chosen before the first frame keeps its marker.
  if (img_activeRect && i_activeTabIndex < 0) img_activeRect->SetWidth(0);
  for (int i = 0; i < static_cast<int>(a_tabMenus.size()); ++i) {
    a_tabMenus[static_cast<size_t>(i)]->OnValueChanged.Add(this, [this, i] { OnToggle(i, false, true); });
  }
}

void QuarnoTabGroup::SelectToggle(int i_activeIndex) { OnToggle(i_activeIndex, false, false); }

void QuarnoTabGroup::OnToggle(int index, bool /*b_on*/, bool fromInteractive) {
  if (index == i_activeTabIndex) {
    // The previous tab's off-event lands here too.
    Log::Debug(Format("::Exception OnToggle same i_activeTabIndex:{0}", index));
    return;
  }
  // A page's index past its tabs would read beyond the toggles and their backgrounds.
  if (index < 0 || index >= static_cast<int>(a_tabMenus.size())) return;
  i_activeTabIndex = index;
  // The toggles follow silently, so that the chosen tab alone looks chosen, also when chosen by code.
  for (size_t i = 0; i < a_tabMenus.size(); ++i) a_tabMenus[i]->SetIsOnWithoutNotify(static_cast<int>(i) == index);
  DispActiveRect(index);
  if (b_activeColorEffect) FlashTab(index);
  for (size_t i = 0; i < a_quarnoToggleBtn.size(); ++i) {
    if (a_quarnoToggleBtn[i]) a_quarnoToggleBtn[i]->SetEnabled(static_cast<int>(i) != index);
  }
  if (fromInteractive) onSelectMenuCB(index);
}

void QuarnoTabGroup::DispActiveRect(int index) {
  const auto tabRect = a_tabMenus[static_cast<size_t>(index)]->GetComponent<RectTransform>();
  if (!tabRect || !img_activeRect) {
    Log::Debug("::Exception QuarnoTabGroup>DispActiveRect rectTran is null !");
    return;
  }
  const Ref<RectTransform> marker = img_activeRect;
  const Ref<SceneObject> markerObject = img_activeRect->Object();
  _markerTween.Stop();
  const float fromWidth = marker->Size().x;
  const float toWidth = tabRect->Size().x;
  const Vector3 fromPosition = markerObject->LocalPosition();
  // The marker is the tab group's child and the tab may sit deeper, so the target goes through world space. It moves
  // only across: taking the tab's height too would lift the marker off its line under the tabs onto the labels.
  const Vector3 toPosition = markerObject->Parent()->WorldToLocal(tabRect->Object()->Position());
  const Vector3 target{toPosition.x, fromPosition.y, fromPosition.z};
  _markerTween = Tween::Run(this, f_activeRectMoveTime,
                            {this,
                             [=](float t) {
                               marker->SetWidth(LerpUnclamped(fromWidth, toWidth, t));
                               markerObject->SetLocalPosition(LerpUnclamped(fromPosition, target, t));
                             }})
                     .SetEase(Ease::OutBack);
}

void QuarnoTabGroup::FlashTab(int index) {
  for (const auto& background : a_tabBGImg) {
    if (background) background->SetColor(c_normalTabBG);
  }
  const Ref<Image> chosen = a_tabBGImg[static_cast<size_t>(index)];
  if (!chosen) return;
  // A flash still running would paint the tab chosen before over its normal colour.
  _flashTween.Stop();
  const Color active = c_activeTabBG;
  const Color normal = c_normalTabBG;
  const double fade = f_deactiveColorEffectTime;
  _flashTween =
      Tween::Run(this, f_activeColorEffectTime,
                 {this, [chosen, normal, active](float t) { chosen->SetColor(LerpUnclamped(normal, active, t)); }})
          .SetEase(Ease::OutExpo)
          .OnComplete({this, [this, chosen, normal, active, fade] {
                         _flashTween = Tween::Run(this, fade, {this, [chosen, normal, active](float t) {
                                                                 chosen->SetColor(LerpUnclamped(active, normal, t));
                                                               }});
                       }});
}

}  // namespace Trovi
