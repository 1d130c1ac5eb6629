#include "main/older/pibbo/ui_main_pibbo_menu.h"

#include "core/sound/sound_center.h"
#include "core/util/utils.h"
#include "engine/scene/input.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_events.h"
#include "engine/world/animator.h"
#include "engine/world/camera.h"
#include "engine/world/collider.h"
#include "main/shortcuts/animation_queue.h"

namespace Trovi {

void UIMainPibboMenu::Awake() {
  tran_pibboObj = Child("PibboObj");
  tran_pibboModel = tran_pibboObj->Child("PibboModel");
  _pibboMenuAnim = tran_pibboObj->Child<Animator>("PibboMenuAnim");
  _menuGroup = Child("MenuGroup");
  _playBasketBallBtn = _menuGroup->Child<Button>("PlayBasketBall_Btn");
  _playFindingTokenBtn = _menuGroup->Child<Button>("PlayFindingToken_Btn");
  _playArViewBtn = _menuGroup->Child<Button>("PlayArView_Btn");
  _btnObjs = {_playBasketBallBtn->Object(), _playFindingTokenBtn->Object(), _playArViewBtn->Object()};
  for (size_t i = 0; i < _btnObjs.size(); ++i) _btnImages[i] = _btnObjs[i]->Child<Image>("Icon_Img");
  startMotion_aniQueue = Child<AnimationQueue>("StartMotion_AniQueue");
  TakeScreenPosition();
}

// The mascot waits, hidden, for the page to start it; a page that started it before this first frame keeps it
// shown, since hiding it then would leave it gone for good.
void UIMainPibboMenu::Start() {
  if (!b_hasScreenPos) TakeScreenPosition();
  if (!b_initFlag) tran_pibboObj->SetActive(false);
  _menuGroup->SetActive(false);
}

// Following keeps this depth, so that the mascot keeps its size on the screen. The template's own camera wakes after
// this object, so without one yet the first frame takes it; a depth left at 0 would stand the mascot on the lens.
void UIMainPibboMenu::TakeScreenPosition() {
  const auto camera = Camera::Main();
  if (!camera) return;
  v3_initWorldToScreenPos = camera->WorldToScreen(tran_pibboObj->Position());
  b_hasScreenPos = true;
}

void UIMainPibboMenu::SetInit() {
  if (b_initFlag) return;
  b_initFlag = true;
  mask_hitChk = kHitLayer;
  tran_pibboObj->SetActive(true);
}

void UIMainPibboMenu::StartMotion() {
  SetInit();
  SetStage();
}

void UIMainPibboMenu::Update() {
  if (!Input::Primary().pressed) return;
  const auto camera = Camera::Main();
  if (!camera) return;
  if (PressedOnMascot(camera)) {
    if (!b_showMenu) ToggleMenu();
  } else if (b_showMenu) {
    ToggleMenu();
  }
}

// The menu belongs to the mascot too, so that a press on one of its buttons leaves it open for the release. A popup
// over the mascot takes the press itself: a tap on its buttons would otherwise open the menu behind it.
bool UIMainPibboMenu::PressedOnMascot(Ref<Camera> camera) const {
  const auto pressed = PointerEvents::ObjectAt(Input::Primary().position);
  if (pressed && !pressed->IsInside(Object().Get())) return false;
  if (pressed && _menuGroup->ActiveInHierarchy() && pressed->IsInside(_menuGroup.Get())) return true;
  return Utils::ChkRaycastHitParent(camera, tran_pibboObj, Collider::kNoLimit, mask_hitChk);
}

void UIMainPibboMenu::ToggleMenu() {
  b_showMenu = !b_showMenu;
  if (b_showMenu) {
    _menuGroup->SetActive(true);
    _pibboMenuAnim->SetBool(kVisibleParameter, true);
    _showRoutine = StartRoutine(ShowButtonsOneByOne());
    _fadeRoutine = StartRoutine(FadeInButtons());
  } else {
    _pibboMenuAnim->SetBool(kVisibleParameter, false);
    HideMenu();
  }
  SoundCenter::GetInstance()->PlaySound(kClickSound);
}

// Also stops an opening under way, which would otherwise bring buttons back into a closed menu.
void UIMainPibboMenu::HideMenu() {
  _showRoutine.Stop();
  _fadeRoutine.Stop();
  _menuGroup->SetActive(false);
  for (const auto& button : _btnObjs) button->SetActive(false);
  SetButtonAlpha(0);
}

void UIMainPibboMenu::SetButtonAlpha(float alpha) {
  for (const auto& image : _btnImages) image->SetColor(image->GetColor().WithAlpha(alpha));
}

Routine UIMainPibboMenu::ShowButtonsOneByOne() {
  for (const auto& button : _btnObjs) {
    co_await Seconds(kButtonInterval);
    button->SetActive(true);
  }
}

Routine UIMainPibboMenu::FadeInButtons() {
  float alpha = 0;
  SetButtonAlpha(alpha);
  while (alpha <= kFadeEnd) {
    alpha += kFadeStep;
    SetButtonAlpha(alpha);
    co_await NextFrame();
  }
}

void UIMainPibboMenu::UpdateOwnPos(Vector3 v3_screenPos) {
  if (b_initPibboMoveMotion) return;
  const auto camera = Camera::Main();
  if (!camera) return;
  tran_pibboObj->SetPosition(camera->ScreenToWorld({v3_screenPos.x, v3_screenPos.y, v3_initWorldToScreenPos.z}));
  tran_pibboModel->LookAt(camera->Object()->Position());
}

// A second call restarts the wait: two pending toggles would reopen the menu that the first one closed.
void UIMainPibboMenu::ExecStartHideToggleMenuCoroutine() {
  _hideRoutine.Stop();
  _hideRoutine = StartRoutine(HideToggleMenu());
}

Routine UIMainPibboMenu::HideToggleMenu() {
  co_await Seconds(kHideDelay);
  ToggleMenu();
}

}  // namespace Trovi
