#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ui_base.h"
#include "engine/scene/resources.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "shop/mall/shop_catalogue.h"

namespace engine {
class Image;
class Text;
class Toggle;
class ToggleGroup;
}  // namespace engine

namespace Trovi {

class UIShopPage;

// The first row of the shop page's list, which holds the category panel while it is in view. The list makes every row
// from a template, so the panel, a child of the page, is moved into this row rather than being the row itself.
class UIShopCategoryPanelRow final : public UIBase {};

// One main category of the category panel: its icon and name, on while it is the page's.
class UIVerticalCategoryCell final : public UIBase {
 public:
  void Awake() override;
  // Only the cell of category 1 comes on here; the page's own choice reaches the cells through UpdateToggle.
  void SetData(Ref<ToggleGroup> toggleGroup, const std::string& categoryName, const Sprite& categorySprite,
               UIShopPage& parent, uint64_t idx);
  void UpdateToggle(uint64_t idx);
  void ChangeShopDataIdx(bool isOn);

  uint64_t ShopIdx() const { return _shopIdx; }
  bool IsOn() const;

 private:
  Ref<Image> _iconImg;
  Ref<Toggle> _toggle;
  Ref<Text> _categoryNameText;
  Ref<UIShopPage> _parent;
  uint64_t _shopIdx = 0;
};

// One sub-category of the current category, as a chip of its strip's group, underlined while it is on; it tells the
// page when it is chosen.
class UISubCategoryCell final : public UIBase {
 public:
  void Awake() override;
  void SetData(const ShopCatalogue::SubCategoryData& subCategoryData, Ref<ToggleGroup> toggleGroup, int cellIdx,
               UIShopPage& shop);
  void ChangeToggleValue(bool isOn);

 private:
  Ref<SceneObject> _SelectedLine;
  Ref<Text> _categoryNameText;
  Ref<Toggle> _toggle;
  Ref<UIShopPage> _shop;
  int _itemIdx = 0;
};

// One category of the sticky strip's group: its icon and name, underlined while it is on.
class UIHorizontalCategoryCell final : public UIBase {
 public:
  void Awake() override;
  // Binding raises no category change; only a tap that turns the toggle on does.
  void SetData(const std::string& categoryName, int dataIdx, Ref<ToggleGroup> toggleGroup, UIShopPage& shop,
               const Sprite& categoryImg);
  void ChangeShopDataIdx(bool value);

 private:
  void ShowSelected(bool on);

  Ref<Toggle> _toggle;
  Ref<Text> _categoryNameText;
  Ref<Image> _categoryImg;
  Ref<SceneObject> _selectedLine;
  Ref<SceneObject> _unselectedObj;
  Ref<UIShopPage> _shop;
  uint64_t _shopIdx = 0;
};

// A category panel of the shop page: its categories, and a strip of the current category's sub-categories.
// Each panel sets itself up from its own constructor: a constructor makes no virtual calls. It reads the page's grouped
// coupons where they live rather than from a copy, which would go on listing a coupon that the page has since removed.
class CategoryPanelBase : public Tracked {
 public:
  // The strip of sub-category chips of a panel.
  class SubCategory final : public Tracked, public ListSource {
   public:
    static constexpr const char* CELL = "UIShopSubCategoryCell";

    // The strip is the list on the page's child of that name.
    SubCategory(UIShopPage& shop, const char* stripName);
    // Shows the current category's sub-categories with the current one in view.
    void RefreshScroller();

   private:
    int GetNumberOfCells(RecyclingList& list) override;
    float GetCellViewSize(RecyclingList& list, int dataIndex) override;
    Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

    Ref<UIShopPage> _shop;
    Ref<RecyclingList> _subScroller;
    Ref<ToggleGroup> _toggleGroup;
    float _subCellWidth = 0;
  };

  explicit CategoryPanelBase(UIShopPage& shop);
  virtual ~CategoryPanelBase() = default;

  virtual void SetActive(bool value);
  virtual void RefreshScroller();
  bool ActiveSelf() const;

 protected:
  Ref<UIShopPage> _shop;
  Ref<SceneObject> _categoryPanel;
  std::unique_ptr<SubCategory> _subCategory;
};

// The sticky panel that the page shows once its own category grid has scrolled away.
class HorizontalCategoryPanel final : public CategoryPanelBase, public ListSource {
 public:
  static constexpr const char* HORIZONTAL_CATEGORY_PANEL = "HorizontalCategoryPanel";
  static constexpr const char* HORIZONTAL_SUB_CATEGORY_PANEL = "HorizontalSubCategoryPanel";
  static constexpr const char* HORIZONTAL_MAIN_CATEGORY_PANEL = "HorizontalMainCategoryPanel";
  static constexpr const char* CELL = "UIShopHorizontalCategoryCell";

  explicit HorizontalCategoryPanel(UIShopPage& shop);

  void SetActive(bool value) override;
  void RefreshScroller() override;
  // The icon of category `idx` on the category sheet; none when the sheet lacks it.
  static Sprite GetCategoryIconSprite(int idx);

 private:
  void InitializePanel();
  void InitializeMainCategory();
  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  Ref<RecyclingList> _scroller;
  Ref<ToggleGroup> _toggleGroup;
  float _cellWidth = 0;
};

// The category panel that scrolls with the coupons as the first row of the page's list: a cell for every main
// category, and a strip of the current one's sub-categories. Its height as a row is measured at the end of the frame in
// which it is built; only then does the page give its list a source.
class VerticalCategoryPanel final : public CategoryPanelBase {
 public:
  static constexpr const char* VERTICAL_CATEGORY_PANEL = "VerticalCategoryPanel";
  static constexpr const char* VERTICAL_MAIN_CATEGORY_PANEL = "VerticalMainCategoryPanel";
  static constexpr const char* VERTICAL_SUB_CATEGORY_PANEL = "VerticalSubCategoryPanel";
  static constexpr const char* CELL = "UIShopVerticalCategoryCell";
  static constexpr const char* ROW = "UIShopCategoryPanelRow";

  explicit VerticalCategoryPanel(UIShopPage& shop);

  void RefreshScroller() override;
  // Puts the panel into the list's row that shows it.
  void PlaceIn(SceneObject& row);

  float CellHeight = 0;
  const std::vector<Ref<UIVerticalCategoryCell>>& Cells() const { return _categoryCellArray; }

 private:
  void InitializePanel();
  void InitializeMainCategory();
  Routine GetCellHeight();

  Ref<SceneObject> _mainCategoryPanel;
  Ref<SceneObject> _subCategoryPanel;
  std::vector<Ref<UIVerticalCategoryCell>> _categoryCellArray;
};

// The sprite of a category's button on the shop page's category sheet; none for a category past the names or one
// that the sheet lacks.
Sprite CategorySprite(uint64_t category);

}  // namespace Trovi
