/*
 * Fills the shop page's two category panels and passes the member's choice on to the page. A
 * toggle that goes on makes its cell call ChangeShopDataIdx or ChangeSubCategory; the page holds
 * the current category and sub-category, and the panels read them back when they bind cells or
 * refresh. The horizontal panel and both sub-category strips are recycling lists, whose cells are
 * bound again and again, while the vertical panel builds its category cells once and afterwards
 * moves their toggles. RefreshScroller is what brings a panel back in line with the page.
 */
#include "shop/mall/category_panels.h"

#include "core/path_manager.h"
#include "core/sprite_loader_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "net/tables/data_table_manager.h"
#include "shop/mall/ui_shop_page.h"

namespace Trovi {
namespace {

using Names = decltype(DataTableManager::LeafletMallCategoryNameArray);

std::string CellPath(const char* name) { return PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + name; }

// A category past the names has no name; the catalogue leaves such categories out.
std::string CategoryName(uint64_t category) {
  const Names& names = DataTableManager::LeafletMallCategoryNameArray;
  return category < names.size() ? names[category] : "";
}

// Joins the group only once the toggle shows the binding's state, so that a recycled cell can go off however the
// group stands; one that joins on tells the others to go off.
void BindToggle(Toggle& toggle, const Ref<ToggleGroup>& group, bool on) {
  toggle.SetGroup(nullptr);
  toggle.SetIsOnWithoutNotify(on);
  toggle.SetGroup(group);
}

}  // namespace

Sprite CategorySprite(uint64_t category) {
  // Built on the first call and kept for later ones.
  static const std::string sheet = PathManager::UI_ATLAS_NEW_PATH + "UIShopPage/UIShopPage";
  const auto& buttons = DataTableManager::LeafletMallCategoryButtonNameArray;
  if (category >= buttons.size()) return {};
  return SpriteLoaderManager::GetSprite(sheet, ".png", buttons[category]);
}

void UISubCategoryCell::Awake() {
  _categoryNameText = Child<Text>("CategoryName_Text");
  _toggle = Child<Toggle>("Category_Toggle");
  _SelectedLine = Child("SelectedLine_Img");
  _toggle->OnValueChanged.Add(this, &UISubCategoryCell::ChangeToggleValue);
}

void UISubCategoryCell::SetData(const ShopCatalogue::SubCategoryData& subCategoryData, Ref<ToggleGroup> toggleGroup,
                                int cellIdx, UIShopPage& shop) {
  _shop = &shop;
  _itemIdx = cellIdx;
  const bool current = shop.CurSubCategoryIdx() == cellIdx;
  BindToggle(*_toggle, toggleGroup, current);
  // BindToggle raises no event, so the line is set by hand here.
  _SelectedLine->SetActive(current);
  _categoryNameText->SetPlainText(subCategoryData.CategoryName);
}

void UISubCategoryCell::ChangeToggleValue(bool isOn) {
  // Moving from chip 0 to chip 2 raises an off event for 0 and an on event for 2; just the second
  // reaches the page.
  if (isOn) _shop->ChangeSubCategory(_itemIdx);
  _SelectedLine->SetActive(isOn);
}

void UIHorizontalCategoryCell::Awake() {
  _toggle = Child<Toggle>("Category_Toggle");
  _categoryNameText = Child<Text>("CategoryName_Text");
  _categoryImg = Child<Image>("Category_Img");
  _selectedLine = Child("SelectedLine_Img");
  _unselectedObj = Child("Unselected_Obj");
  _toggle->OnValueChanged.Add(this, &UIHorizontalCategoryCell::ChangeShopDataIdx);
}

void UIHorizontalCategoryCell::SetData(const std::string& categoryName, int dataIdx, Ref<ToggleGroup> toggleGroup,
                                       UIShopPage& shop, const Sprite& categoryImg) {
  _shop = &shop;
  _shopIdx = static_cast<uint64_t>(dataIdx);
  _categoryNameText->SetPlainText(categoryName);
  _categoryImg->SetSprite(categoryImg);
  const bool on = shop.CurShopDataIdx() == _shopIdx;
  BindToggle(*_toggle, toggleGroup, on);
  ShowSelected(on);
}

void UIHorizontalCategoryCell::ChangeShopDataIdx(bool value) {
  if (value) _shop->ChangeShopDataIdx(_shopIdx);
  ShowSelected(value);
}

void UIHorizontalCategoryCell::ShowSelected(bool on) {
  _selectedLine->SetActive(on);
  _unselectedObj->SetActive(!on);
}

CategoryPanelBase::SubCategory::SubCategory(UIShopPage& shop, const char* stripName)
    : _shop(&shop), _subScroller(shop.Child<RecyclingList>(stripName)) {
  // One group on the strip's own object serves its cells, so that choosing a chip turns the last
  // one off.
  _toggleGroup = _subScroller->Object()->Require<ToggleGroup>();
  _subCellWidth = RecyclingList::TemplateSize(CellPath(CELL)).x;
  _subScroller->SetSource(this);
}

// Reloaded before the jump, which binds cells at once: over the rows of the category before, it would bind rows that
// the new one may not have.
void CategoryPanelBase::SubCategory::RefreshScroller() {
  if (!_subScroller) return;
  _subScroller->Reload();
  _subScroller->JumpTo(_shop->CurSubCategoryIdx(), {.view = 0, .cell = 0.05f});
}

int CategoryPanelBase::SubCategory::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(_shop->Catalogue().SubCategories(_shop->CurShopDataIdx()).size());
}

float CategoryPanelBase::SubCategory::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
  return _subCellWidth;
}

Ref<Component> CategoryPanelBase::SubCategory::GetCellView(RecyclingList& list, int dataIndex) {
  // Read afresh for each bind, so the row belongs to the category that is current now; at() throws
  // if the index is past its end.
  const auto& subs = _shop->Catalogue().SubCategories(_shop->CurShopDataIdx());
  const auto cell = list.TakeCell<UISubCategoryCell>(CellPath(CELL));
  cell->SetData(subs.at(static_cast<size_t>(dataIndex)), _toggleGroup, dataIndex, *_shop);
  return cell;
}

// The panel and the chip strip stay empty here and are filled by the derived constructors, which
// is why the methods below test them.
CategoryPanelBase::CategoryPanelBase(UIShopPage& shop) : _shop(&shop) {}

void CategoryPanelBase::SetActive(bool value) {
  if (_categoryPanel) _categoryPanel->SetActive(value);
}

void CategoryPanelBase::RefreshScroller() {
  if (_subCategory) _subCategory->RefreshScroller();
}

bool CategoryPanelBase::ActiveSelf() const { return _categoryPanel && _categoryPanel->ActiveSelf(); }

// InitializePanel finds the list that InitializeMainCategory reads, and the cell width and the
// group must be in place before the list gets its source, since its callbacks use them.
HorizontalCategoryPanel::HorizontalCategoryPanel(UIShopPage& shop) : CategoryPanelBase(shop) {
  InitializePanel();
  InitializeMainCategory();
  _subCategory = std::make_unique<SubCategory>(shop, HORIZONTAL_SUB_CATEGORY_PANEL);
  _scroller->SetSource(this);
}

void HorizontalCategoryPanel::InitializePanel() {
  _categoryPanel = _shop->Child(HORIZONTAL_CATEGORY_PANEL);
  _scroller = _categoryPanel->Child<RecyclingList>(HORIZONTAL_MAIN_CATEGORY_PANEL);
  _categoryPanel->SetActive(false);
}

void HorizontalCategoryPanel::InitializeMainCategory() {
  _cellWidth = RecyclingList::TemplateSize(CellPath(CELL)).x;
  _toggleGroup = _scroller->Object()->Require<ToggleGroup>();
}

Sprite HorizontalCategoryPanel::GetCategoryIconSprite(int idx) {
  // Tested before the cast, which would turn -1 into the largest uint64_t value.
  return idx < 0 ? Sprite() : CategorySprite(static_cast<uint64_t>(idx));
}

void HorizontalCategoryPanel::SetActive(bool value) {
  CategoryPanelBase::SetActive(value);
  // The qualified call refreshes the chip strip alone; the strip of main categories is left to
  // RefreshScroller.
  if (value) CategoryPanelBase::RefreshScroller();
}

// The current category a quarter of the way in, so that its neighbours show on both sides.
void HorizontalCategoryPanel::RefreshScroller() {
  CategoryPanelBase::RefreshScroller();
  if (!_scroller) return;
  _scroller->Reload();
  // The cast comes before the subtraction to keep it signed. With category 3 current, the jump
  // names cell 2, the one before it.
  _scroller->JumpTo(static_cast<int>(_shop->CurShopDataIdx()) - 1, {.view = 0.25f, .cell = 0.01f});
}

int HorizontalCategoryPanel::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(_shop->Catalogue().CategoryCount());
}

float HorizontalCategoryPanel::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellWidth; }

Ref<Component> HorizontalCategoryPanel::GetCellView(RecyclingList& list, int dataIndex) {
  // The row number is the category number itself, with no offset.
  const auto category = static_cast<uint64_t>(dataIndex);
  const auto cell = list.TakeCell<UIHorizontalCategoryCell>(CellPath(CELL));
  cell->SetData(CategoryName(category), dataIndex, _toggleGroup, *_shop, GetCategoryIconSprite(dataIndex));
  return cell;
}

VerticalCategoryPanel::VerticalCategoryPanel(UIShopPage& shop) : CategoryPanelBase(shop) {
  InitializePanel();
  InitializeMainCategory();
  _subCategory = std::make_unique<SubCategory>(shop, VERTICAL_SUB_CATEGORY_PANEL);
}

void VerticalCategoryPanel::InitializePanel() {
  _categoryPanel = _shop->Child(VERTICAL_CATEGORY_PANEL);
  _mainCategoryPanel = _categoryPanel->Child(VERTICAL_MAIN_CATEGORY_PANEL);
  _subCategoryPanel = _categoryPanel->Child(VERTICAL_SUB_CATEGORY_PANEL);
  _categoryPanel->SetActive(true);
}

void VerticalCategoryPanel::InitializeMainCategory() {
  const auto group = _mainCategoryPanel->Require<ToggleGroup>();
  group->SetAllowSwitchOff(false);
  const size_t count = _shop->Catalogue().CategoryCount();
  _categoryCellArray.clear();
  _categoryCellArray.reserve(count);
  for (uint64_t idx = 0; idx < count; ++idx) {
    const auto cell = SceneObject::Instantiate(CellPath(CELL), _mainCategoryPanel)->Require<UIVerticalCategoryCell>();
    cell->SetData(group, CategoryName(idx), CategorySprite(idx), *_shop, idx);
    _categoryCellArray.push_back(cell);
  }
  // The panel is not a component itself, so the page runs the routine; CellHeight stays 0 until
  // the end of the frame.
  _shop->StartRoutine(GetCellHeight());
}

// The row is as high as both halves of the panel once they are laid out.
Routine VerticalCategoryPanel::GetCellHeight() {
  co_await EndOfFrame();
  // A main half 300 high and a sub half 80 high give a row of 380.
  CellHeight =
      _mainCategoryPanel->Require<RectTransform>()->Size().y + _subCategoryPanel->Require<RectTransform>()->Size().y;
  // Comes last: the page gives its list a source here, and the height of the row must be known by
  // then.
  _shop->SetScrollerDelegate();
}

void VerticalCategoryPanel::RefreshScroller() {
  CategoryPanelBase::RefreshScroller();
  // These cells are not recycled, so just their toggles need to follow the page, for example after
  // a choice made in the horizontal panel.
  for (const auto& cell : _categoryCellArray) cell->UpdateToggle(_shop->CurShopDataIdx());
}

void VerticalCategoryPanel::PlaceIn(SceneObject& row) {
  // The same row can be passed again, and the panel is moved just when its parent is a different
  // one.
  if (_categoryPanel->Parent().Get() != &row) _categoryPanel->SetParent(&row);
}

void UIVerticalCategoryCell::Awake() {
  _toggle = Child<Toggle>("Category_Toggle");
  _categoryNameText = Child<Text>("CategoryName_Text");
  _iconImg = Child<Image>("Icon_Img");
  _toggle->OnValueChanged.Add(this, &UIVerticalCategoryCell::ChangeShopDataIdx);
}

void UIVerticalCategoryCell::SetData(Ref<ToggleGroup> toggleGroup, const std::string& categoryName,
                                     const Sprite& categorySprite, UIShopPage& parent, uint64_t idx) {
  // Set before the toggle is touched: SetIsOn can raise ChangeShopDataIdx, which reads both the
  // page and the index.
  _parent = &parent;
  _shopIdx = idx;
  _toggle->SetGroup(std::move(toggleGroup));
  _iconImg->SetSprite(categorySprite);
  _toggle->SetIsOn(idx == 1);
  _categoryNameText->SetPlainText(categoryName);
}

// The group switches the others off.
void UIVerticalCategoryCell::UpdateToggle(uint64_t idx) {
  // Unlike the quiet call in BindToggle, SetIsOn notifies, so a toggle that goes on here calls the
  // page back with the category it already has.
  if (idx == _shopIdx) _toggle->SetIsOn(true);
}

void UIVerticalCategoryCell::ChangeShopDataIdx(bool isOn) {
  // The cell being switched off raises an event too, which must not reach the page as a choice.
  if (isOn) _parent->ChangeShopDataIdx(_shopIdx);
}

bool UIVerticalCategoryCell::IsOn() const { return _toggle->IsOn(); }

}  // namespace Trovi
