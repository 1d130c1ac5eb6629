#pragma once

#include <array>
#include <span>

#include "core/ui_base.h"
#include "main/shortcuts/short_cut_data.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// A row of the home page's shortcut list: two shortcuts, each with its red dot.
class UIShortCutCell final : public UIBase {
 public:
  static constexpr char REDDOT_IMG[] = "Reddot_Img";
  static constexpr int CELL_COUNT = 2;

  // One entry a slot; null leaves the slot empty.
  void SetData(std::span<const ShortCutData* const> dataArray);

 private:
  struct ShortCutCellData {
    Ref<SceneObject> _shortCutCellObject;
    Ref<Image> _icon;
    Ref<Text> _name;
    Ref<Button> _shortCutBtn;
    Ref<SceneObject> _reddotImg;
    const ShortCutData* _shortCutData = nullptr;
    ReddotType _reddotType = ReddotType::None;
  };

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void UpdateReddots();
  void OnClick(int slot);

  std::array<ShortCutCellData, CELL_COUNT> _shortCutCellDataArray;
};

// A row of four shortcuts without red dots, for a list that wants them denser.
class UIShortcutCell final : public UIBase {
 public:
  static constexpr int CELL_COUNT = 4;

  void SetData(std::span<const ShortCutData* const> shortcutItems);

 private:
  struct UIShortCut {
    Ref<SceneObject> _uiShortCutObject;
    Ref<Button> _shortCutBtn;
    Ref<Image> _icon;
    Ref<Text> _title;
    const ShortCutData* _shortCutData = nullptr;
  };

  void Awake() override;
  void ShortCutClick(int slot);

  std::array<UIShortCut, CELL_COUNT> _shortcutArray;
};

}  // namespace Trovi
