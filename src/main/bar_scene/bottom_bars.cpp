/*
 * Builds each navigation bar's map of named entries from its child objects and keeps at most one
 * entry selected. Awake fills the map, Active moves the selection, and GetData hands entries to
 * code that binds or points at their buttons. The blue bar's Active also plays the icon and moves
 * the guided tutorials on, so a page switch is what drives those steps. The black bar adds a
 * camera button, which may be absent.
 */
#include "main/bar_scene/bottom_bars.h"

#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/world/animator.h"
#include "feed/spread/bottom_camera_btn.h"
#include "feed/spread/spread_page_data.h"
#include "main/bar_scene/main_scene_tutorials.h"
#include "main/bar_scene/tutorial_status.h"
#include "main/tutorial/play_tutorial_manager.h"

namespace Trovi {

// ---- BottomBarBase

void BottomBarBase::Awake() {
  const auto buttons = Object()->Child(ACTIVE_BUTTON_GROUP)->Children();
  const auto backs = Object()->Child(DE_ACTIVE_SELECT_GROUP)->Children();
  const auto icons = Object()->Child(DE_ACTIVE_ICON_GROUP)->Children();
  // The groups are paired by position, so with unequal counts nothing is stored and GetData
  // returns null for any name; an unequal name costs only its own entry.
  if (buttons.size() != backs.size() || buttons.size() != icons.size()) return Log::Error("Not Equal Child Count");
  for (size_t i = 0; i < buttons.size(); ++i) {
    const std::string& name = buttons[i]->Name();
    if (backs[i]->Name() != name || icons[i]->Name() != name) {
      Log::Error("Not Equal Game Object Name");
      continue;
    }
    _bottomDataDic[name] = {buttons[i]->Require<engine::Button>(), backs[i], icons[i]};
  }
}

void BottomBarBase::ShowSelected(BottomObjectData& data, bool selected) {
  data.Button->SetInteractable(!selected);
  data.SelectBackImg->SetActive(selected);
  data.SelectIconImg->SetActive(selected);
}

void BottomBarBase::Reset() {
  for (auto& [name, data] : _bottomDataDic) ShowSelected(data, false);
  _activeBottomObjectData = nullptr;
}

void BottomBarBase::Active(const std::string& name) {
  // The old entry is released before the lookup, so an unknown name leaves the bar with no
  // selection rather than a stale one.
  if (_activeBottomObjectData) ShowSelected(*_activeBottomObjectData, false);
  const auto entry = _bottomDataDic.find(name);
  if (entry == _bottomDataDic.end()) {
    _activeBottomObjectData = nullptr;
    return Log::Warning("Not Found Bottom Data = " + name);
  }
  // Map nodes do not move when others are added, so this pointer stays good as long as the entry
  // is not erased.
  _activeBottomObjectData = &entry->second;
  ShowSelected(entry->second, true);
}

const BottomBarBase::BottomObjectData* BottomBarBase::GetData(const std::string& name) const {
  const auto entry = _bottomDataDic.find(name);
  return entry == _bottomDataDic.end() ? nullptr : &entry->second;
}

std::string BottomBarBase::ActiveName() const {
  for (const auto& [name, data] : _bottomDataDic) {
    if (&data == _activeBottomObjectData) return name;
  }
  return {};
}

// ---- BlueBottomBar

void BlueBottomBar::Active(const std::string& name) {
  BottomBarBase::Active(name);
  _prevPage = name;
  PlayIcon(name);
  AdvanceTutorial(name);
}

void BlueBottomBar::PlayIcon(const std::string& name) {
  auto cached = _pageAnim.find(name);
  if (cached == _pageAnim.end()) {
    const BottomObjectData* data = GetData(name);
    // A missing entry or animator is cached as null too, so each name is looked up once.
    cached = _pageAnim.emplace(name, data ? data->SelectIconImg->GetComponent<Animator>() : nullptr).first;
  }
  if (cached->second) cached->second->SetInteger("State", static_cast<int>(MENU_STATE::On));
}

// With main at 0 only ShopPage counts, and passes step 6 to the tutorial manager. With main 1 and
// wallet 0, WalletPage passes step 1 and sets the progress flag; CollectPage passes step 5 only
// once that flag is set, so going there first changes nothing.
void BlueBottomBar::AdvanceTutorial(const std::string& name) {
  const auto tutorials = PlayTutorialManager::Instance();
  if (!tutorials) return;
  const auto& status = TutorialStatus();
  if (status.main == 0 && name == "ShopPage") return tutorials->ChangeTutorialStepUI(6);
  if (status.main != 1 || status.wallet != 0) return;
  if (name == "WalletPage") {
    tutorials->ChangeTutorialStepUI(1);
    if (const auto wallet = tutorials->Tutorial<PlayTutorialManager::WalletTutorial>()) wallet->SetCreateButtonUI();
    PlayTutorialManager::WalletTutorial::ProgressTutorial() = true;
  } else if (name == "CollectPage" && PlayTutorialManager::WalletTutorial::ProgressTutorial()) {
    tutorials->ChangeTutorialStepUI(5);
    tutorials->SetSkipButton(true);
  }
}

void BlueBottomBar::InitTutorial() {
  const auto tutorials = PlayTutorialManager::Instance();
  const BottomObjectData* shop = GetData("ShopPage");
  // Uses the same status and step number, 6, as AdvanceTutorial, so the button pointed at is the
  // one whose page moves that step on.
  if (tutorials && shop && TutorialStatus().main == 0) tutorials->SetUIRectPos(shop->Button->Object(), 6);
}

void BlueBottomBar::SetWalletTutorialUI() {
  const auto tutorials = PlayTutorialManager::Instance();
  if (const BottomObjectData* wallet = GetData("WalletPage"); tutorials && wallet) {
    tutorials->SetUIRectPos(wallet->Button->Object(), 1);
  }
}

// ---- BlackBottomBar

void BlackBottomBar::Awake() {
  BottomBarBase::Awake();
  cameraBtn = Object()->Find<BottomCameraBtn>(CAMERA_BTN);
  // A bar without a button of its own serves the one that its page carries.
  if (!cameraBtn) cameraBtn = SceneObject::FindAnywhere<BottomCameraBtn>();
}

void BlackBottomBar::OnEnable() {
  if (cameraBtn) cameraBtn->ShowCameraBtn("");
  SpreadPageDataManager::AssignHashtag("");
}

void BlackBottomBar::UpdateCameraTooltipState() {
  if (cameraBtn) cameraBtn->UpdateTooltipState();
}

}  // namespace Trovi
