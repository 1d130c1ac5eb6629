/*
 * Feeds one shared list from two tabs: coupons fetched from the server, and the member's own from
 * the shared game state. Entering a tab makes it the list's source, watches the visibility of its
 * row class and then reloads, in that order, so that the reload asks the new source for its rows.
 * The base holds the row template, the row height and the pictures, while each tab supplies the
 * count and the cells. The fetched reply is kept, and later changes are written into that copy.
 */
#include "shop/coupons/coupon_tabs.h"

#include <algorithm>

#include "api/game_actions.h"
#include "core/path_manager.h"
#include "main/events/event_status_check_manager.h"
#include "shop/coupons/ui_coupon_collection_cell.h"
#include "shop/coupons/ui_coupon_inventory_cell.h"
#include "shop/coupons/ui_coupon_page.h"

namespace Trovi {

// The list is looked up through the member, as the parameter has been moved from by then. This
// relies on _parent being declared before _scroller, since members are initialized in the order of
// their declaration.
CouponScrollerBase::CouponScrollerBase(Ref<UICouponPage> parent)
    : _parent(std::move(parent)), _scroller(_parent->Child<RecyclingList>(SCROLLER)) {}

void CouponScrollerBase::Enter() { ShowEmptyText(false); }

// The list's spinner and empty words are the collection's own; left on, they would show over my coupons.
void CouponScrollerBase::Exit() {
  ShowEmptyText(false);
  _scroller->ShowLooks({});
}

void CouponScrollerBase::ShowEmptyText(bool shown) {
  if (const auto text = _parent->CouponEmptyText()) text->SetActive(shown);
}

TexturePtr CouponScrollerBase::GetTexture(const std::string& url) const {
  const auto found = _couponTextureDic.find(url);
  return found == _couponTextureDic.end() ? nullptr : found->second;
}

void CouponScrollerBase::AddTexture(const std::string& url, TexturePtr texture) {
  _couponTextureDic.try_emplace(url, std::move(texture));
}

void CouponScrollerBase::UseCell(const std::string& cellPath) {
  _cellView = cellPath;
  // Measured once here and returned by GetCellViewSize for every row, so all rows of a tab are as
  // high as its template.
  _cellHeight = RecyclingList::TemplateSize(_cellView).y;
}

void CouponScrollerBase::UseList() { _scroller->SetSource(this); }

void CouponScrollerBase::RefreshScroller() {
  if (!_scroller) return;
  _scroller->Reload();
  _scroller->JumpTo(0);
}

template <class Cell>
void CouponScrollerBase::WatchVisibility() {
  // Ends this tab's own earlier watch, so that entering the tab again leaves one callback and not
  // two.
  _visibility.End();
  _visibility.Add(_scroller->OnCellVisibilityChanged, this,
                  &CouponScrollerBase::CellViewVisibilityChangedDelegate<Cell>);
}

template <class Cell>
void CouponScrollerBase::CellViewVisibilityChangedDelegate(Ref<Component> cellView, int /*dataIndex*/, bool visible) {
  const auto cell = cellView ? cellView->Object()->GetComponent<Cell>() : nullptr;
  // The callbacks of both tabs can be on the list at once. A row of the other tab's class gives
  // null here and is left to that tab's callback.
  if (!cell) return;
  if (visible) {
    cell->SetCouponTexture();
  } else {
    cell->ReleaseDownload();
  }
}

float CouponScrollerBase::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellHeight; }

CouponCollection::CouponCollection(Ref<UICouponPage> parent) : CouponScrollerBase(std::move(parent)) {
  InitializeCell();
}

void CouponCollection::InitializeCell() { UseCell(PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + CELL); }

void CouponCollection::Enter() {
  CouponScrollerBase::Enter();
  UseList();
  WatchVisibility<UICouponCollectionCell>();
  RefreshScroller();
  // The spinner shows only while no reply is kept. On a later entry the kept rows are there at
  // once, and the request below returns without sending.
  ShowLooks(!_illustratedBookData);
  RequestCouponList();
}

// The loading and empty looks are the ones that every list of the app has.
void CouponCollection::ShowLooks(bool loading) {
  // Empty needs a reply with no coupons in it. After a failed request there is no reply, so
  // neither look is shown.
  _scroller->ShowLooks({.loading = loading, .empty = _illustratedBookData && _illustratedBookData->couponList.empty()});
}

// A reply or a failure that comes once my coupons have the list leaves the list's looks to them.
void CouponCollection::ShowLooksWhenEntered() {
  if (_parent->CurrentScroller() == UICouponPage::ScrollerType::CouponCollection) ShowLooks(false);
}

void CouponCollection::RequestCouponList() {
  // A failure keeps nothing, so the next entry gets past this line and asks again.
  if (_illustratedBookData) return;
  _list.CompleteMsg = {this, &CouponCollection::CompleteCouponList};
  _list.Request({this, &CouponCollection::ShowLooksWhenEntered});
}

void CouponCollection::CompleteCouponList(const API::GetIllustratedBookListResponse& reply) {
  _illustratedBookData = reply;
  ShowLooksWhenEntered();
  RefreshScroller();
}

// Until the first status answer there is no status: nothing to copy or spend, and reading it would crash.
void CouponCollection::UpdateAvailableQuantity() {
  const auto* status = EventStatusCheckManager::Instance()->StatusData();
  if (_illustratedBookData && status) _illustratedBookData->available_quantity = status->basketball_available_quantity;
}

void CouponCollection::GetCoupon(int /*dataIdx*/) {
  if (auto* status = EventStatusCheckManager::Instance()->StatusData()) {
    // The count is unsigned: at none it stays at none rather than wrap round to 65535 chances.
    if (status->basketball_available_quantity > 0) --status->basketball_available_quantity;
    // The kept reply takes the same number as the event status: 3 chances become 2 in both.
    if (_illustratedBookData) _illustratedBookData->available_quantity = status->basketball_available_quantity;
  }
  _parent->UpdateAvailableQuantity();
  RefreshScroller();
}

// The pointer leads into the kept reply's own list, so it is good only until that reply is
// replaced. Null means no reply yet, an index outside the list, or another coupon at that index.
CouponCollection::CouponData* CouponCollection::Entry(int dataIdx, uint64_t idx) {
  if (!_illustratedBookData || dataIdx < 0 || dataIdx >= static_cast<int>(_illustratedBookData->couponList.size())) {
    return nullptr;
  }
  CouponData& entry = _illustratedBookData->couponList[dataIdx];
  return entry.idx == idx ? &entry : nullptr;
}

bool CouponCollection::GetEnableCouponCount() const {
  if (!_illustratedBookData) return false;
  // One complete coupon is enough. Pieces held 1, 2 and 0 do not complete one, while 1, 2 and 1
  // do; a coupon with no pieces counts as complete, because all_of is true for an empty range.
  return std::ranges::any_of(_illustratedBookData->couponList, [](const CouponData& coupon) {
    return std::ranges::all_of(coupon.pieces, [](const auto& piece) { return piece.aquired != 0; });
  });
}

int CouponCollection::GetNumberOfCells(RecyclingList& /*list*/) {
  // Before the reply the count is 0, which lets Enter reload the list before anything has arrived.
  return _illustratedBookData ? static_cast<int>(_illustratedBookData->couponList.size()) : 0;
}

Ref<Component> CouponCollection::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UICouponCollectionCell>(_cellView);
  if (_illustratedBookData) cell->SetData(_illustratedBookData->couponList.at(dataIndex), dataIndex, *this);
  return cell;
}

CouponInventory::CouponInventory(Ref<UICouponPage> parent) : CouponScrollerBase(std::move(parent)) { InitializeCell(); }

void CouponInventory::InitializeCell() { UseCell(PathManager::UI_MAINPAGE_CELL_PREAFAB_PATH + CELL); }

void CouponInventory::Enter() {
  CouponScrollerBase::Enter();
  UseList();
  WatchVisibility<UICouponInventoryCell>();
  RefreshScroller();
  // The base's Enter has just hidden the text, so whether it shows is decided afresh at each
  // entry.
  ShowEmptyText(SharedGame().MyInventoryCouponList.empty());
}

void MarkInventoryCouponUsed(int idx) {
  auto& coupons = SharedGame().MyInventoryCouponList;
  if (idx >= 0 && idx < static_cast<int>(coupons.size())) coupons[idx].used = "Y";
}

void CouponInventory::UseCoupon(int idx) {
  // Marked before the refresh, because the rows are filled again from the shared list. The refresh
  // also takes the list back to its first row.
  MarkInventoryCouponUsed(idx);
  RefreshScroller();
}

int CouponInventory::GetNumberOfCells(RecyclingList& /*list*/) {
  // Read from the shared list at each call, with no copy kept here. After that list changes, a
  // reload is needed for the rows and the count to agree with it.
  return static_cast<int>(SharedGame().MyInventoryCouponList.size());
}

Ref<Component> CouponInventory::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UICouponInventoryCell>(_cellView);
  // The lookup is checked: an index past the end throws rather than reading beyond the list.
  cell->SetData(SharedGame().MyInventoryCouponList.at(dataIndex), *this, dataIndex);
  return cell;
}

}  // namespace Trovi
