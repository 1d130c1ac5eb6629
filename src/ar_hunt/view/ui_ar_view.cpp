/*
 * Runs the hunt's screen: it looks up the widgets by name, switches panels as the search turns
 * into battle and catch, and writes health, clock, bounty and notices. Awake does the lookups
 * before the base class sets up the markers, and a widget that is not found stays null, which the
 * setters check for. ChangeState adjusts the panels first and then hands over to HuntScreen. The
 * routines at the end move the camera's aiming sprite onto a monster's catch image and back, and
 * swap in the match image that MonsterImgsDic pairs with it.
 */
#include "ar_hunt/view/ui_ar_view.h"

#include <cmath>

#include "ar_hunt/game/ar_view_game_manager.h"
#include "ar_hunt/monsters/ar_view_monster_base.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/sprite_loader_manager.h"
#include "core/util/util.h"
#include "engine/base/format.h"
#include "engine/scene/time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/world/camera.h"
#include "engine/world/renderer.h"
#include "platform/ar_camera.h"

namespace Trovi {
namespace {

using MONSTER_TYPE = HuntHandOff::MONSTER_TYPE;

constexpr const char* kTargetSheet = "ui/atlas_new/UIARViewMonsterTarget/UIARViewMonsterTarget";
constexpr float kLowTime = 10;
constexpr float kMatchScale = 2.5f;

const HuntHandOff& Hunt() { return CurrentHunt(); }

template <class T = SceneObject>
Ref<T> Under(const Ref<SceneObject>& parent, std::string_view name) {
  // A null parent gives null, so lookups can be chained: without HP_Slider, HP_Text is simply null
  // too.
  return parent ? Util::GetChildObject<T>(parent, name) : nullptr;
}

void AddActiveBelow(const Ref<SceneObject>& parent, SceneObject::List& places) {
  for (const Ref<SceneObject>& child : parent->Children()) {
    // An inactive child drops out with everything below it. Under an inactive panel no child is
    // active in the hierarchy, so the list comes back empty: the panels must be active when the
    // places are gathered.
    if (!child->ActiveInHierarchy()) continue;
    places.push_back(child);
    AddActiveBelow(child, places);
  }
}

// Every active object below the panel, in hierarchy order, without the panel itself.
SceneObject::List PlacesUnder(const Ref<SceneObject>& panel) {
  SceneObject::List places;
  if (panel) AddActiveBelow(panel, places);
  return places;
}

TexturePtr LiveFrame() {
  const platform::ArCamera* camera = TryUse<platform::ArCamera>();
  return camera ? camera->Frame() : nullptr;
}

bool LiveCamera() { return LiveFrame() != nullptr; }

}  // namespace

uint64_t UIARView::ChipTier(uint64_t lp) {
  // The first tier that lp reaches wins, so CHIP_COUNT has to run from high to low. With tiers
  // 100, 50 and 10, an lp of 70 would give 50, and an lp of 5 falls through to the last, 10.
  for (const uint64_t tier : CHIP_COUNT) {
    if (lp >= tier) return tier;
  }
  return CHIP_COUNT.back();
}

std::string UIARView::SecondsText(float seconds) {
  // Rounds to the nearest second, halves upwards: 9.6 reads 10 and 0.5 reads 1, while 0.4 gives an
  // empty text.
  const long whole = std::lround(seconds);
  return whole == 0 ? std::string() : std::to_string(whole);
}

void UIARView::Awake() {
  FindElements();
  if (const auto balance = Under<Text>(Object(), "Earn_leafletCnt"))
    balance->SetText(std::to_string(PlayerInfo::GetInstnace()->_i_haveLeafletPoint()));
  // These three wait for their moment: InitTimerUI shows the clock's text, SetCounterAttackText
  // its line and SetNoticePanel the notice.
  Show(_timerText ? _timerText->Object() : nullptr, false);
  Show(_counterAttackTest ? _counterAttackTest->Object() : nullptr, false);
  Show(_noticePanel, false);
  if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance()) {
    if (GameExitBtn)
      GameExitBtn->GetComponent<Button>()->OnClick.Add(manager.Get(), &ARViewGameManager::OnClickGameExitBtn);
    if (_backButton)
      _backButton->GetComponent<Button>()->OnClick.Add(manager.Get(), &ARViewGameManager::OnClickBackBtn);
  }
  // The base finds the battle panel and the markers' places, and has the game make its markers last.
  HuntScreen::Awake();
  // SetCameraSpirte relies on these places: 0 is the normal frame, 1 the boss's.
  spriteArray[0] = SpriteLoaderManager::GetSprite(kTargetSheet, ".png", "default_bg");
  spriteArray[1] = SpriteLoaderManager::GetSprite(kTargetSheet, ".png", "boss_bg");
}

void UIARView::FindElements() {
  if (const Ref<ARViewGameManager> manager = ARViewGameManager::Instance(); manager && manager->ArCamera) {
    const Ref<SceneObject> camera = manager->ArCamera->Object();
    NavigationArrowObj = Under(camera, "NavigationArrow");
    CameraCatchImgObj = Under(camera, "CatchImgObj");
    CameraCatchImgSpriteRenderer =
        CameraCatchImgObj ? CameraCatchImgObj->GetComponentInChildren<SpriteRenderer>() : nullptr;
  }
  const Ref<SceneObject> versus = Under(Object(), "BattleVersusBG");
  _hpSlider = Under<Slider>(versus, "HP_Slider");
  _monsterHpText = Under<Text>(_hpSlider ? _hpSlider->Object() : nullptr, "HP_Text");
  _monsterNameText = Under<Text>(versus, "MonsterName_Text");
  _timerSlider = Under<Slider>(Object(), "Timer_Slider");
  _tipText = Under<Text>(Object(), "Tip_Text");
  _timerText = Under<Text>(Under(Object(), "GameBGPanel"), "Timer_Text");
  const Ref<SceneObject> background = SceneObject::FindAnywhere("BackgroundCanvas");
  GameBGRawImg = Under<RawImage>(background, "GameBG_RawImg");
  // SetPhaseBG uses the PHASE_BG_TYPE value as the index here, so the order of the two must stay
  // in step with that enum.
  PhaseBGImgList = {Under(background, "Phase_2_BG_Img"), Under(background, "Phase_3_BG_Img")};
  _flashBackground = Under(background, "FlashBackground");
  FindingMonsterPanel = Under(Object(), "FindingMonsterPanel");
  _countdownText = Under<Text>(Object(), "Countdown_Text");
  _countdownImg = Under(Object(), "Countdown_Img");
  _counterAttackTest = Under<Text>(Object(), "CounterAttackTest");
  GameExitBtn = Under(Object(), "GameBack_Button");
  _backButton = Under(Object(), "btn_back");
  _chipBGObject = Under(Object(), "ChipBG_Img");
  _lpCount = Under<Text>(_chipBGObject, "LP_Count");
  _noticePanel = Under(Object(), "NoticePanel");
  _lpNoitceText = Under<Text>(_noticePanel, "LP_Text");
  _lpRewardPanel = Under(_noticePanel, "LpRewardPanel");
  _couponRewardPanel = Under(_noticePanel, "CouponRewardPanel");
  _couponImage = _couponRewardPanel ? _couponRewardPanel->GetComponentInChildren<RawImage>() : nullptr;
}

void UIARView::FindMarkerPlaces() {
  HuntScreen::FindMarkerPlaces();
  BossRandomMarkerPosList = PlacesUnder(Under(Object(), "MarkerPositionPanel"));
  BossCounterAttackPosArray = PlacesUnder(Under(Object(), "CounterAttackTutorialPanel"));
}

void UIARView::Start() { Show(_chipBGObject, !Hunt().Has(MONSTER_TYPE::Boss)); }

void UIARView::Show(const Ref<SceneObject>& object, bool shown) const {
  if (object) object->SetActive(shown);
}

// States.

void UIARView::ChangeState(STATE state) {
  // The tip is hidden before EnterState runs, so entering FindingMonster again from itself still
  // ends with the tip shown. CurState has to be read before the base's ChangeState is called.
  if (CurState() == STATE::FindingMonster) Show(_tipText ? _tipText->Object() : nullptr, false);
  EnterState(state);
  HuntScreen::ChangeState(state);
}

void UIARView::EnterState(STATE state) {
  switch (state) {
    case STATE::FindingMonster:
      // A guided search offers no way out by these buttons; ShowBackButton brings back only the
      // first of them.
      if (Hunt().Has(MONSTER_TYPE::Tutorial)) {
        Show(_backButton, false);
        Show(GameExitBtn, false);
      }
      Show(GameBGPanel, false);
      Show(_tipText ? _tipText->Object() : nullptr, true);
      break;
    case STATE::Battle:
      // A live camera freezes on its last frame. The drawn street has nothing to freeze but a picture of the whole
      // screen, the search's panel and the monster included, so it stays as it is.
      Show(GameBGRawImg ? GameBGRawImg->Object() : nullptr, LiveCamera());
      Show(GameBGPanel, true);
      Show(FindingMonsterPanel, false);
      Show(CameraCatchImgObj, false);
      break;
    case STATE::CatchingMonster:
      // SetTimerUI turns the flash on when time runs low but has no branch that turns it off, so
      // it ends here.
      Show(_flashBackground, false);
      break;
    case STATE::MAX:
      break;
  }
}

// Health, clock and lines.

void UIARView::InitHpUI(int maxHP, const std::string& monsterName) {
  if (_hpSlider) {
    _hpSlider->SetRange(0, static_cast<float>(maxHP));
    _hpSlider->SetValueWithoutNotify(static_cast<float>(maxHP));
  }
  if (_monsterHpText) _monsterHpText->SetPlainText(std::to_string(maxHP) + " HP");
  if (_monsterNameText) _monsterNameText->SetPlainText(monsterName);
}

void UIARView::SetMonsterHpUI(int hp) {
  if (_hpSlider) _hpSlider->SetValueWithoutNotify(static_cast<float>(hp));
  // A hit may take more than is left, so anything below zero reads 0 HP.
  if (_monsterHpText) _monsterHpText->SetPlainText(hp <= 0 ? "0 HP" : std::to_string(hp) + " HP");
}

void UIARView::InitTimerUI(float time) {
  if (_timerSlider) {
    _timerSlider->SetRange(0, time);
    _timerSlider->SetValueWithoutNotify(time);
  }
  if (!_timerText) return;
  _timerText->SetPlainText(Format("{0}", time));
  _timerText->Object()->SetActive(true);
}

void UIARView::SetTimerUI(float timer, bool isTutorial) {
  // In a tutorial the slider and the text stay as InitTimerUI set them, and the low-time flash
  // does not start.
  if (isTutorial) return;
  if (_timerSlider) _timerSlider->SetValueWithoutNotify(timer > 0 ? timer : 0);
  if (_timerText) _timerText->SetPlainText(timer > 0 ? SecondsText(timer) : "0");
  // Compares the exact time, not the rounded text: at 10.2 the clock already reads 10, but the
  // flash waits until 10 or less. Once it is on, the ActiveSelf check spares further calls.
  if (timer <= kLowTime && _flashBackground && !_flashBackground->ActiveSelf()) _flashBackground->SetActive(true);
}

void UIARView::SetTipText(const std::string& text) {
  if (_tipText) _tipText->SetText(text);
}

void UIARView::InitGuideLine(float perfectLine, float goodLine) {
  for (const Ref<SceneObject>& ring : Perfectline) {
    if (ring) ring->SetLocalScale(perfectLine);
  }
  for (const Ref<SceneObject>& ring : Goodline) {
    if (ring) ring->SetLocalScale(goodLine);
  }
}

void UIARView::SetPhaseBG(PHASE_BG_TYPE type, bool enable) {
  const auto index = static_cast<size_t>(type);
  if (index < PhaseBGImgList.size()) Show(PhaseBGImgList[index], enable);
}

void UIARView::SetBattleBackground(const TexturePtr& picture) {
  // A live camera's own picture is what freezes: the screen's would also hold the search's panel and the monster. The
  // camera refills its frame, so the frozen one is a copy.
  const TexturePtr live = LiveFrame();
  const TexturePtr frozen = live ? live->Resized(live->Width(), live->Height()) : picture;
  // With neither a live frame nor a picture handed in, the image keeps the texture it has.
  if (GameBGRawImg && frozen) GameBGRawImg->SetTexture(frozen);
}

void UIARView::ShowBackButton() { Show(_backButton, true); }

// The notice, the countdown and the bounty.

void UIARView::SetNoticePanel(bool visible) { Show(_noticePanel, visible); }

void UIARView::SetLpOrCouponNoticeUI(const std::string& lp, const TexturePtr& couponImage) {
  // The coupon picture decides: with one, lp is not used and the coupon panel shows; without one,
  // the LP panel shows. The two panels are not shown together.
  if (!couponImage) {
    if (_lpNoitceText) _lpNoitceText->SetPlainText(lp);
  } else if (_couponImage) {
    _couponImage->SetTexture(couponImage);
  }
  Show(_lpRewardPanel, !couponImage);
  Show(_couponRewardPanel, couponImage != nullptr);
}

void UIARView::SetCountdownObj(bool visible) { Show(_countdownImg, visible); }

void UIARView::SetChipObj(bool visible) { Show(_chipBGObject, visible); }

// A store's monster has no bounty: its text is hidden.
void UIARView::ChipCount(uint64_t lp) {
  if (!_lpCount) return;
  const bool bounty = !Hunt().Has(MONSTER_TYPE::Fix);
  _lpCount->Object()->SetActive(bounty);
  if (bounty) _lpCount->SetPlainText(Format("현상금 : {0} TP", std::to_string(lp)));
  if (const auto chip = Under<Image>(_chipBGObject, "ChipIcon_Img")) {
    // The sprite is named after the tier, not the amount, so the sheet needs one chip_ sprite for
    // each value in CHIP_COUNT.
    chip->SetSprite(SpriteLoaderManager::GetSprite(PathManager::UI_ATLAS_PATH + "UIMonsterPin/UIMonsterPin", ".png",
                                                   "chip_" + std::to_string(ChipTier(lp))));
  }
}

Routine UIARView::Countdown() {
  // Six words of one second each, so the image goes away about six seconds after the start.
  // Showing it beforehand is up to the caller, through SetCountdownObj.
  for (const char* word : {"5", "4", "3", "2", "1", "GO"}) {
    if (_countdownText) _countdownText->SetPlainText(word);
    co_await Seconds(1);
  }
  Show(_countdownImg, false);
}

// The text is taken by value because the routine outlives the call; a reference could dangle once
// the caller's string is gone.
Routine UIARView::SetCounterAttackText(std::string text) {
  if (!_counterAttackTest) co_return;
  _counterAttackTest->SetPlainText(text);
  _counterAttackTest->Object()->SetActive(true);
  co_await Seconds(2);
  _counterAttackTest->SetPlainText("");
  _counterAttackTest->Object()->SetActive(false);
}

// The aiming frame.

void UIARView::SetCameraSpirte() {
  if (!CameraCatchImgSpriteRenderer) return;
  CameraCatchImgSpriteRenderer->SetSprite(spriteArray[Hunt().Has(MONSTER_TYPE::Boss) ? 1 : 0]);
}

// The object that carries the renderer is what the routines below move; CameraCatchImgObj marks
// the place it returns to.
Ref<SceneObject> UIARView::CameraSprite() const {
  return CameraCatchImgSpriteRenderer ? CameraCatchImgSpriteRenderer->Object() : nullptr;
}

Ref<SceneObject> UIARView::MatchImgOf(const Ref<SceneObject>& catchImg) const {
  for (const auto& [catchObj, matchObj] : MonsterImgsDic) {
    if (catchObj == catchImg) return matchObj;
  }
  // An image without a pair gives null, which Show ignores, so callers need no check of their own.
  return nullptr;
}

void UIARView::HideAllCatchingImgs() {
  // Only the catch images go; the match images keep their state.
  for (const auto& [catchObj, matchObj] : MonsterImgsDic) Show(catchObj, false);
}

void UIARView::ReposeCatchingImg(Ref<SceneObject> monsterCatchImg) {
  const Ref<SceneObject> sprite = CameraSprite();
  Show(sprite, true);
  Show(MatchImgOf(monsterCatchImg), false);
  if (!sprite) return;
  // Undoes what matching did to the sprite, its world position and its enlarged scale, by putting
  // it back at its parent's origin in normal size.
  sprite->SetLocalPosition({});
  sprite->SetLocalScale(1);
}

Routine UIARView::MatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool activeCameraSprite,
                                   Callback<void(Ref<SceneObject>)> done) {
  const Ref<SceneObject> sprite = CameraSprite();
  // Adding twice the frame time makes the move last about half a second. A frame time of 0 leaves
  // t where it is, so the loop then waits.
  for (float t = 0; t <= 1; t += 2 * static_cast<float>(Time::Delta())) {
    if (sprite && monsterCatchImg) {
      // Starts from where the sprite is now, not from where it set out, so each frame covers the
      // share t of the distance left. The sprite speeds up towards the image and follows it if it
      // moves.
      sprite->SetPosition(Lerp(sprite->Position(), monsterCatchImg->Position(), t));
      // Growth is done well before the move: at t = 0.2 the scale is 1.75, and from t = 0.4 on it
      // stays at 2.5.
      sprite->SetLocalScale(Lerp(1.f, kMatchScale, Clamp01(kMatchScale * t)));
    }
    co_await NextFrame();
  }
  Show(sprite, false);
  Show(MatchImgOf(monsterCatchImg), true);
  co_await Seconds(0.5);
  // The swap is made again, since a call such as ReposeCatchingImg may have reversed it during the
  // wait.
  Show(sprite, false);
  Show(MatchImgOf(monsterCatchImg), true);
  if (done) done(monsterCatchImg);
  // Without the return trip the routine ends here, with the match image shown and the sprite
  // hidden.
  if (!activeCameraSprite) co_return;
  Show(sprite, true);
  StartRoutine(DisMatchCatchingImg(monsterCatchImg, true, {}));
}

Routine UIARView::DisMatchCatchingImg(Ref<SceneObject> monsterCatchImg, bool activceMonsterImg, Action done) {
  const Ref<SceneObject> sprite = CameraSprite();
  // With activceMonsterImg set, the match image stays during the way back and goes only when
  // ReposeCatchingImg hides it at the end.
  if (!activceMonsterImg) Show(MatchImgOf(monsterCatchImg), false);
  for (float t = 0; t <= 1; t += 2 * static_cast<float>(Time::Delta())) {
    if (sprite && monsterCatchImg && CameraCatchImgObj) {
      // Unlike the way there, this runs between the two places themselves, so the pace is even; at
      // t = 0.5 the sprite is halfway and its scale is 1.75.
      sprite->SetPosition(Lerp(monsterCatchImg->Position(), CameraCatchImgObj->Position(), t));
      sprite->SetLocalScale(Lerp(kMatchScale, 1.f, t));
      // A sprite that starts hidden appears only after the first third or so of the way, clear of
      // the monster's image.
      if (t > 0.3f && !sprite->ActiveSelf()) sprite->SetActive(true);
    }
    co_await NextFrame();
  }
  if (!activceMonsterImg) Show(MatchImgOf(monsterCatchImg), false);
  // The last frame drawn may fall short of t = 1, so this puts the sprite exactly in place before
  // done is told.
  ReposeCatchingImg(monsterCatchImg);
  if (done) done();
}

}  // namespace Trovi
