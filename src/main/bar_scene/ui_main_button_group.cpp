#include "main/bar_scene/ui_main_button_group.h"

#include <vector>

#include "core/sprite_loader_manager.h"
#include "core/util/util.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Trovi {
namespace {

using SUB_BUTTON_TYPE = UIMainButtonGroup::SUB_BUTTON_TYPE;

constexpr char kExtension[] = ".png";

Sprite AtlasSprite(const std::string& name) {
  return SpriteLoaderManager::GetSprite(UIMainButtonGroup::UI_MAINBUTTON_ATLAS, kExtension, name);
}

}  // namespace

// ---- SubButtonInfo

std::string UIMainButtonGroup::SubButtonInfo::SpriteStem(const std::string& spriteName) {
  const auto parts = Split(spriteName, '_');
  std::string stem;
  for (size_t i = 0; i + 1 < parts.size(); ++i) stem += std::string(parts[i]) + "_";
  return stem;
}

UIMainButtonGroup::SubButtonInfo::SubButtonInfo(Ref<Button> button)
    : _button(std::move(button)), _image(_button->GetComponent<Image>()) {
  // A sub-button drawn without a picture (a plain tap area) still selects, with no sprite to swap: reading its absent
  // image would throw in set-up and leave the rest of the group unbound.
  const Sprite current = _image ? _image->GetSprite() : Sprite();
  const std::string stem = SpriteStem(current.Name());
  const auto orCurrent = [&current](Sprite found) { return found ? found : current; };
  _activeStateSpriteArray = {orCurrent(AtlasSprite(stem + ENABLE_PREFIX)),
                             orCurrent(AtlasSprite(stem + DISABLE_PREFIX))};
}

void UIMainButtonGroup::SubButtonInfo::SetActive(ACTIVE_STATE state) {
  if (_image) _image->SetSprite(_activeStateSpriteArray[static_cast<size_t>(state)]);
  _button->SetInteractable(state == ACTIVE_STATE::DISABLE_STATE);
}

// ---- UIMainButtonGroup

void UIMainButtonGroup::Awake() {
  std::vector<std::string> names;
  for (size_t i = 0; i < kSubButtons; ++i) names.emplace_back(EnumName(static_cast<SUB_BUTTON_TYPE>(i)));
  const auto buttons = Util::AddButtonListener(Object(), names, {this, &UIMainButtonGroup::ButtonClick});
  for (size_t i = 0; i < kSubButtons; ++i) {
    if (!buttons[i]) continue;
    _subButtonInfoArray[i] = SubButtonInfo(buttons[i]);
    _subButtonInfoArray[i].SetActive(SubButtonInfo::ACTIVE_STATE::DISABLE_STATE);
  }
  const auto viewButton = Object()->Child<Button>(VIEW_CHANGE_BTN);
  viewButton->OnClick.Add(this, &UIMainButtonGroup::MainButtonClick);
  // Null for a switch without a picture, which still flips: using the absent image would throw in set-up and at every
  // flip.
  _mainBtnImg = viewButton->GetComponent<Image>();
  _mainBtnStateArray = {AtlasSprite(IMAGE_VIEW), AtlasSprite(MAP_VIEW)};
  SetMainButtonState(VIEW_STATE::IMAGE_STATE);
}

void UIMainButtonGroup::ButtonClick(const std::string& name) {
  const auto type = ParseEnum<SUB_BUTTON_TYPE>(name);
  // A name of no sub-button, "Max" among them, would index past the four.
  if (!type || *type == SUB_BUTTON_TYPE::Max) return;
  const auto index = static_cast<size_t>(*type);
  if (const auto& check = SubButtonCheckCallBackArray[index]; check && !check(*type)) return;
  if (_activeType != SUB_BUTTON_TYPE::Max) ButtonRelease(_activeType);
  _activeType = *type;
  if (_subButtonInfoArray[index]) _subButtonInfoArray[index].SetActive(SubButtonInfo::ACTIVE_STATE::ENABLE_STATE);
  if (const auto& clicked = SubButtonClickCallBackArray[index]) clicked(*type);
}

void UIMainButtonGroup::ButtonRelease(SUB_BUTTON_TYPE type) {
  const auto index = static_cast<size_t>(type);
  if (index >= kSubButtons) return;  // past the four sub-buttons, as for `Max`
  if (_subButtonInfoArray[index]) _subButtonInfoArray[index].SetActive(SubButtonInfo::ACTIVE_STATE::DISABLE_STATE);
  if (const auto& released = SubButtonReleaseCallBackArray[index]) released(type);
}

void UIMainButtonGroup::ReleaseAll() {
  _activeType = SUB_BUTTON_TYPE::Max;
  for (size_t i = 0; i < kSubButtons; ++i) ButtonRelease(static_cast<SUB_BUTTON_TYPE>(i));
}

void UIMainButtonGroup::MainButtonClick() {
  SetMainButtonState(_viewState == VIEW_STATE::IMAGE_STATE ? VIEW_STATE::MAP_STATE : VIEW_STATE::IMAGE_STATE);
}

void UIMainButtonGroup::SetMainButtonState(VIEW_STATE state) {
  if (_mainBtnImg) _mainBtnImg->SetSprite(_mainBtnStateArray[static_cast<size_t>(state)]);
  _viewState = state;
  if (ChangeViewStateCallBack) ChangeViewStateCallBack(state);
}

}  // namespace Trovi
