#pragma once

#include <map>
#include <optional>
#include <string>

#include "api/coupon_book.h"
#include "engine/base/subscription.h"
#include "engine/scene/texture.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"

namespace Trovi {

class UICouponPage;

// One tab of the coupon page. Both tabs share the page's list "Scroller"; the tab entered last is its source. Its rows
// keep the pictures they were given here by address, so that a row back in view shows them without asking again.
class CouponScrollerBase : public Tracked, public ListSource {
 public:
  static constexpr char SCROLLER[] = "Scroller";

  explicit CouponScrollerBase(Ref<UICouponPage> parent);
  ~CouponScrollerBase() override = default;

  // The picture kept for `url`, or null.
  TexturePtr GetTexture(const std::string& url) const;
  // Keeps the first picture given for an address; it holds no place in the scene's picture cache.
  void AddTexture(const std::string& url, TexturePtr texture);
  virtual void Enter();
  virtual void Exit();
  // Reloads the list from its first row.
  void RefreshScroller();

  float GetCellViewSize(RecyclingList& list, int dataIndex) override;

 protected:
  // Names the tab's row template and measures it. Each tab calls it from its own constructor: called from the base's,
  // it would reach only the base's version, as the tab is not made yet.
  virtual void InitializeCell() = 0;
  void UseCell(const std::string& cellPath);
  // Makes this tab the list's source.
  void UseList();
  void ShowEmptyText(bool shown);
  // Makes CellViewVisibilityChangedDelegate, for the tab's own row class, the list's visibility callback. The other
  // tab's stays on beside it: the rows it set aside as this tab took the list would hold their pictures in the cache
  // for good without it.
  template <class Cell>
  void WatchVisibility();
  // Rows of the tab's own class load their pictures in view and give them back out of it.
  template <class Cell>
  void CellViewVisibilityChangedDelegate(Ref<Component> cellView, int dataIndex, bool visible);

  Ref<UICouponPage> _parent;
  Ref<RecyclingList> _scroller;
  std::string _cellView;
  float _cellHeight = 0;
  std::map<std::string, TexturePtr> _couponTextureDic;
  Subscription _visibility;
};

// The coupon book's coupons with the pieces held. The list is asked for once a page, at the first entry.
class CouponCollection final : public CouponScrollerBase {
 public:
  using CouponData = API::GetIllustratedBookListResponse::CouponData;
  static constexpr char CELL[] = "UICouponCollectionCell";

  explicit CouponCollection(Ref<UICouponPage> parent);

  void Enter() override;
  // The event status's chances, after each of its answers.
  void UpdateAvailableQuantity();
  // A coupon was claimed: one chance is spent.
  void GetCoupon(int dataIdx);
  // Whether some coupon has all its pieces.
  bool GetEnableCouponCount() const;

  const std::optional<API::GetIllustratedBookListResponse>& Reply() const { return _illustratedBookData; }
  // The kept record at `dataIdx` when it is still the coupon `idx`, so that a claim can change it; else null.
  CouponData* Entry(int dataIdx, uint64_t idx);

  int GetNumberOfCells(RecyclingList& list) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 protected:
  void InitializeCell() override;

 private:
  void ShowLooks(bool loading);
  void ShowLooksWhenEntered();
  void RequestCouponList();
  void CompleteCouponList(const API::GetIllustratedBookListResponse& reply);

  std::optional<API::GetIllustratedBookListResponse> _illustratedBookData;
  Call<API::GetIllustratedBookList> _list;
};

// Marks the member's coupon at `idx` of the shared list used; an index out of the list is passed over, since writing
// there would change memory past the list's end.
void MarkInventoryCouponUsed(int idx);

// The member's own coupons, as the shared coupon list holds them now.
class CouponInventory final : public CouponScrollerBase {
 public:
  static constexpr char CELL[] = "UICouponInventoryCell";

  explicit CouponInventory(Ref<UICouponPage> parent);

  void Enter() override;
  // The server issued the coupon at `idx`.
  void UseCoupon(int idx);

  int GetNumberOfCells(RecyclingList& list) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 protected:
  void InitializeCell() override;
};

}  // namespace Trovi
