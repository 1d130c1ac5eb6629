/*
 * Slides a panel in or out and hands its button clicks to the maker that contains it. Awake
 * records the resting position and finds the buttons; Start then runs SetStage and wires them.
 * LaunchPanel stores the direction in b_showFlag, which the completion handler reads to decide
 * whether the panel stays active.
 */
#include "video_maker/shell/panel_base.h"

#include "core/sound/sound_center.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "video_maker/shell/ui_make_video.h"

namespace Trovi {

void UIMakeVideo_PanelBase::SetInit() {
  // Taken before any slide moves the panel, since each show ends at this position.
  v3_initPos = Object()->LocalPosition();
  btn_prev = Object()->Find<Button>("btn_prev");
  btn_next = Object()->Find<Button>("btn_next");
  img_bg = Object()->Find<Image>("img_bg");
}

void UIMakeVideo_PanelBase::Start() {
  SetStage();
  AddEvent();
}

void UIMakeVideo_PanelBase::AddEvent() {
  if (btn_prev) btn_prev->OnClick.Add(this, &UIMakeVideo_PanelBase::OnClickPrevBtn);
  if (btn_next) btn_next->OnClick.Add(this, &UIMakeVideo_PanelBase::ClickNext);
}

void UIMakeVideo_PanelBase::OnClickPrevBtn() {
  if (const auto maker = Maker()) maker->GotoPrevPanel();
  PlayClick();
}

// The button is wired here rather than to OnClickNextBtn, so an override of that method still gets
// the click sound.
void UIMakeVideo_PanelBase::ClickNext() {
  OnClickNextBtn();
  PlayClick();
}

void UIMakeVideo_PanelBase::OnClickNextBtn() {
  if (const auto maker = Maker()) maker->GotoForwardPanel();
}

void UIMakeVideo_PanelBase::LaunchPanel(bool showFlag, bool forward) {
  b_showFlag = showFlag;
  Object()->SetActive(true);
  _slide.Stop();
  const float width = SlideWidth();
  const Ref<SceneObject> panel = Object();
  if (showFlag) {
    panel->SetLocalPosition(v3_initPos + Vector3{forward ? width : -width, 0, 0});
    _slide = Tween::MoveLocal(panel, v3_initPos, kShowSeconds).SetEase(Ease::OutExpo);
  } else {
    // Leaving starts from wherever the panel is now, so an interrupted entry does not jump: with a
    // width of 1000, a forward exit from x = 300 ends at -700.
    const Vector3 from = panel->LocalPosition();
    _slide =
        Tween::MoveLocal(panel, from + Vector3{forward ? -width : width, 0, 0}, kHideSeconds).SetEase(Ease::OutBack);
  }
  _slide.OnComplete({this, &UIMakeVideo_PanelBase::OnCompleteLaunchPanel});
}

void UIMakeVideo_PanelBase::OnCompleteLaunchPanel() {
  // A hidden panel stays active until its slide ends, or it would vanish at once.
  if (!b_showFlag) Object()->SetActive(false);
}

Ref<UIMakeVideo> UIMakeVideo_PanelBase::Maker() const { return Object()->GetComponentInParent<UIMakeVideo>(); }

void PlayMakerSound(const char* path) {
  if (const auto sounds = SoundCenter::GetInstance()) sounds->PlaySound(path);
}

float UIMakeVideo_PanelBase::SlideWidth() const {
  const auto canvas = Object()->GetComponentInParent<Canvas>();
  const auto rect = canvas ? canvas->GetComponent<RectTransform>() : nullptr;
  return rect ? rect->Size().x : Canvas::kReferenceSize.x;
}

}  // namespace Trovi
