#include "map/collect/collect_popups.h"

#include "api/hunt.h"
#include "core/path_manager.h"
#include "core/player/player_info.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/recycling_list.h"
#include "engine/ui/text.h"
#include "engine/world/animator.h"
#include "main/battery/battery_manager.h"
#include "main/tutorial/play_tutorial_manager.h"
#include "map/collect/collect_normal_state.h"
#include "net/command/web_net_manager.h"
#include "platform/addresses.h"
#include "wallet/staking/ui_staking_main_popup.h"

namespace Trovi {
// The belt list.

void UIBeltListCell::Awake() {
  _nameText = Child<Text>(MONSTER_NAME_TEXT);
  _lpText = Child<Text>(MONSTER_LP_TEXT);
  _orderText = Child<Text>(ORDER_TEXT);
  for (const auto& text : {_nameText, _lpText, _orderText}) text->SetText(QUESTION_MARKS);
}

void UIBeltListCell::SetData(const API::RandomMonsterBeltListResponse::BeltData& beltData, int idx) {
  _nameText->SetText(beltData.monster_name);
  _lpText->SetText(beltData.lp_string);
  _orderText->SetText(std::to_string(idx));
}

void UIBeltListPopUp::Init() {
  _nameText = Child<Text>(MONSTER_NAME_TEXT);
  _lpText = Child<Text>(MONSTER_LP_TEXT);
  _rows.Attach(Object()->GetComponentInChildren<RecyclingList>(), PathManager::UI_POPUP_PATH + CELL_TEMPLATE,
               {this, [](UIBeltListCell& cell, const auto& row, int index) { cell.SetData(row, index + 1); }});
  Child<Button>(CLOSE_BTN)->OnClick.Add([] { HidePopup<UIBeltListPopUp>(); });
  Child<Button>(BATTERY_BTN)->OnClick.Add(this, &UIBeltListPopUp::ClickBatteryButton);
  // The tip has no page of its own yet: the platform is handed an empty address, and refuses it.
  Child<Button>(TIP_BTN)->OnClick.Add([] { OpenURL(""); });
}

void UIBeltListPopUp::Show() {
  UIPopupBase::Show();
  RequestRandomMonsterBeltList();
}

void UIBeltListPopUp::OnEnable() {
  UIPopupBase::OnEnable();
  _whileShown.Add(BatteryManager::Instance()->UpdateBatteryCountMsg, this, &UIBeltListPopUp::UpdateBatteryCount);
}

void UIBeltListPopUp::OnDisable() {
  _whileShown.End();
  UIPopupBase::OnDisable();
}

// Asked through a call of its own: a battery change while an answer is on its way asks again, and the shared command's
// one completion would take the older answer and drop the newer. The command's busy popup is the list's loading look.
void UIBeltListPopUp::RequestRandomMonsterBeltList() {
  _beltList.CompleteMsg = {this, &UIBeltListPopUp::CompleteRandomMonsterBeltList};
  _beltList.Request();
}

// The first entry is the header. An empty belt leaves the header blank and shows the list's empty look.
void UIBeltListPopUp::CompleteRandomMonsterBeltList(const API::RandomMonsterBeltListResponse& response) {
  std::vector<API::RandomMonsterBeltListResponse::BeltData> rows = response.belt_list;
  if (rows.empty()) {
    _nameText->SetText("");
    _lpText->SetText("");
  } else {
    _nameText->SetText(rows.front().monster_name);
    _lpText->SetText(rows.front().lp_string);
    rows.erase(rows.begin());
  }
  _rows.SetRows(std::move(rows));
}

void UIBeltListPopUp::ClickBatteryButton() { BatteryManager::Instance()->BuyBattery(); }

void UIBeltListPopUp::UpdateBatteryCount(uint32_t /*batteryCount*/) { RequestRandomMonsterBeltList(); }

// The bonus effect.

void UIBonusEffectPopUp::Init() {
  _anim = Object()->GetComponentInChildren<Animator>();
  _resultWin = _anim->Child(RESULT_WIN);
  _lpText = _anim->Object()->GetComponentInChildren<Text>();
  _exitBtn = Child(EXIT_BTN);
  _exitBtn->Require<Button>()->OnClick.Add(this, &UIBonusEffectPopUp::ClickExit);
}

void UIBonusEffectPopUp::Show(const UIBonusEffectPopUpParam& param) {
  UIPopupBase::Show();
  _exitBtn->SetActive(false);
  // The kit's particles fly only in the one 3D world, under the map, which a popup over it cannot show: the effect is
  // the template's own flat burst, which plays each time its object comes on.
  _resultWin->SetActive(false);
  _lpText->SetText(ToString(param.LP, "#,###"));
  StartRoutine(DelaySuccessEffect());
}

Routine UIBonusEffectPopUp::DelaySuccessEffect() {
  co_await Seconds(SUCCESS_EFFECT_DELAY_TIME);
  _resultWin->SetActive(true);
}

// The animator has one layer, the base one.
bool UIBonusEffectPopUp::IsIdle() const { return "Base Layer." + _anim->CurrentState() == IDLE; }

void UIBonusEffectPopUp::Update() {
  if (IsIdle() && !_exitBtn->ActiveSelf()) _exitBtn->SetActive(true);
}

void UIBonusEffectPopUp::ClickExit() { HidePopup<UIBonusEffectPopUp>(); }

bool UIBonusEffectPopUp::EscapeClose() {
  Log::Info("Escape Test name = " + Object()->Name());
  return false;
}

// The picture tutorial.

void UICollectPageTutorialPopUp::Finish() { HidePopup<UICollectPageTutorialPopUp>(); }

bool UICollectPageTutorialPopUp::EscapeClose() {
  Log::Info("Escape Test name = " + Object()->Name());
  return false;
}

// The side bar. The my-location button stands apart from it, over the mileage panel, and the map state binds it when
// it is built: bound here as well, one tap would run it twice, with two clicks and two camera starts.

void UICollectPageRightSideBar::Start() {
  const auto page = Object()->GetComponentInParent<CollectPage>();
  _normalState = page ? page->GetNormalState() : nullptr;
  _guideLine = Child(TUTORIAL_GUIDE_LINE);
  const auto mapButton = Child<Button>(MAP_BUTTON);
  // A tap area draws nothing of its own: the button's picture, which shows the view just chosen, is its child.
  const Ref<Image> viewImage = mapButton->Child<Image>(VIEW_IMAGE);
  mapButton->OnClick.Add(this, [this, viewImage] {
    if (_normalState) _normalState->MapBtnClick(viewImage);
  });
  _gameBtn = Child(GAME_BUTTON);
  _gameBtn->Require<Button>()->OnClick.Add(this, &UICollectPageRightSideBar::ClickGameButton);
  _stakingBtn = Child(STAKING_BUTTON);
  _stakingBtn->Require<Button>()->OnClick.Add([] { ShowPopup<UIStakingMainPopUp>(); });
}

void UICollectPageRightSideBar::ClickGameButton() {
  if (_normalState) _normalState->ClickGameButton();
}

void UICollectPageRightSideBar::SetTutorialUI() {
  const auto tutorial = PlayTutorialManager::Instance();
  if (!tutorial) return;
  tutorial->SetUIRectPos(_guideLine, 21);
  tutorial->SetUIRectPos(_gameBtn, 22);
  tutorial->SetUIRectPos(_stakingBtn, 27);
}

// The character screen pin.

void UICharacterPin::Awake() {
  UIMapPinBase::Awake();
  _anim = Object()->GetComponentInChildren<Animator>();
}

void UICharacterPin::Init(const UIMapPinBaseParam& param) {
  UIMapPinBase::Init(param);
  const auto& character = dynamic_cast<const UICharacterPinParam&>(param);
  if (_anim) _anim->LoadController(PathManager::UI_PREAFAB_PATH + character.Name);
}

}  // namespace Trovi
