#include "main/shortcuts/ui_short_cut_cell.h"

#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Trovi {
namespace {

// A slot's own object is "Slot_1", "Slot_2", …; the icon, name and button are named alike in each.
Ref<SceneObject> SlotObject(const SceneObject& cell, int slot) { return cell.Child(Format("Slot_{0}", slot + 1)); }

void ShowIcon(Image& icon, const std::string& name) {
  icon.SetSprite(SpriteLoaderManager::GetSprite(ShortCutIconSheet(), ".png", name));
}

}  // namespace

std::string ShortCutIconSheet() { return PathManager::UI_ATLAS_NEW_PATH + "UIHomePage/UIHomePage"; }

void UIShortCutCell::Awake() {
  for (int i = 0; i < CELL_COUNT; ++i) {
    ShortCutCellData& slot = _shortCutCellDataArray[i];
    slot._shortCutCellObject = SlotObject(*Object(), i);
    slot._icon = slot._shortCutCellObject->Child<Image>("Icon_Img");
    slot._name = slot._shortCutCellObject->Child<Text>("Name_Text");
    slot._shortCutBtn = slot._shortCutCellObject->Require<Button>();
    slot._reddotImg = slot._shortCutCellObject->Child(REDDOT_IMG);
    slot._shortCutBtn->OnClick.Add(this, [this, i] { OnClick(i); });
  }
}

void UIShortCutCell::OnEnable() {
  if (const auto dots = RedDotManager::Instance()) {
    dots->ChangeReddotStateCallback.Add(this, &UIShortCutCell::UpdateReddots);
  }
}

void UIShortCutCell::OnDisable() {
  if (const auto dots = RedDotManager::Instance()) {
    dots->ChangeReddotStateCallback.Remove({this, &UIShortCutCell::UpdateReddots});
  }
}

void UIShortCutCell::SetData(std::span<const ShortCutData* const> dataArray) {
  for (size_t i = 0; i < _shortCutCellDataArray.size(); ++i) {
    ShortCutCellData& slot = _shortCutCellDataArray[i];
    slot._shortCutData = i < dataArray.size() ? dataArray[i] : nullptr;
    const bool shown = slot._shortCutData != nullptr;
    slot._icon->SetActive(shown);
    slot._name->SetActive(shown);
    slot._reddotImg->SetActive(false);
    // An empty slot takes no press and its template then draws no card: it would otherwise stand as an empty box.
    slot._shortCutBtn->SetInteractable(shown);
    if (!shown) continue;
    slot._reddotType = slot._shortCutData->ReddotType;
    ShowIcon(*slot._icon, slot._shortCutData->Icon);
    slot._name->SetPlainText(slot._shortCutData->Name);
  }
  UpdateReddots();
}

void UIShortCutCell::UpdateReddots() {
  // A scene without badges has nothing to read them from: reading would use a missing manager, and SetData has hidden
  // them already.
  const auto dots = RedDotManager::Instance();
  if (!dots) return;
  for (const ShortCutCellData& slot : _shortCutCellDataArray) {
    // An empty slot still holds the badge type of the record it showed last, whose dot would stand on an empty card.
    if (!slot._shortCutData) continue;
    dots->UpdateReddotObj(slot._reddotType, slot._reddotImg);
  }
}

void UIShortCutCell::OnClick(int slot) {
  const ShortCutData* data = _shortCutCellDataArray.at(slot)._shortCutData;
  if (data && data->ClickMsg) data->ClickMsg();
}

void UIShortcutCell::Awake() {
  for (int i = 0; i < CELL_COUNT; ++i) {
    UIShortCut& slot = _shortcutArray[i];
    slot._uiShortCutObject = SlotObject(*Object(), i);
    slot._shortCutBtn = slot._uiShortCutObject->Require<Button>();
    slot._icon = slot._uiShortCutObject->Child<Image>("Icon_Img");
    slot._title = slot._uiShortCutObject->Child<Text>("Name_Text");
    slot._shortCutBtn->OnClick.Add(this, [this, i] { ShortCutClick(i); });
  }
}

void UIShortcutCell::SetData(std::span<const ShortCutData* const> shortcutItems) {
  for (size_t i = 0; i < _shortcutArray.size(); ++i) {
    UIShortCut& slot = _shortcutArray[i];
    slot._shortCutData = i < shortcutItems.size() ? shortcutItems[i] : nullptr;
    slot._uiShortCutObject->SetActive(slot._shortCutData != nullptr);
    if (!slot._shortCutData) continue;
    ShowIcon(*slot._icon, slot._shortCutData->Icon);
    slot._title->SetPlainText(slot._shortCutData->Name);
  }
}

void UIShortcutCell::ShortCutClick(int slot) {
  const ShortCutData* data = _shortcutArray.at(slot)._shortCutData;
  if (data && data->ClickMsg) data->ClickMsg();
}

}  // namespace Trovi
