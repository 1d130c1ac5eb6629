#pragma once

#include <optional>
#include <string>

#include "api/coupon_book.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"

namespace Trovi {

class UICouponPage;

// One tab of the coupon page. Both tabs share the page's list "Scroller"; the tab entered last is its source. The
// rows' pictures by address live in the scene's picture cache, which keeps one picture per address, not in a map here.
class CouponScrollerBase : public Tracked, public ListSource {
 public:
  static constexpr char SCROLLER[] = "Scroller";

  explicit CouponScrollerBase(Ref<UICouponPage> parent);
  ~CouponScrollerBase() override = default;

  virtual void Enter();
  virtual void Exit();
  // Reloads the list from its first row.
  void RefreshScroller();

  float GetCellViewSize(RecyclingList& list, int dataIndex) override;

 protected:
  // Makes this tab the list's source, and measures its row template.
  void UseList(const std::string& cellPath);
  void ShowEmptyText(bool shown);
  // Makes CellViewVisibilityChangedDelegate, for the tab's own row class, the list's visibility callback.
  template <class Cell>
  void WatchVisibility();
  // Rows of the tab's own class load their pictures in view and give them back out of it.
  template <class Cell>
  void CellViewVisibilityChangedDelegate(Ref<Component> cellView, int dataIndex, bool visible);

  Ref<UICouponPage> _parent;
  Ref<RecyclingList> _scroller;
  std::string _cellView;
  float _cellHeight = 0;
  Subscription _visibility;
};

// The coupon book's coupons with the pieces held. The list is asked for once a page, at the first entry.
class CouponCollection final : public CouponScrollerBase {
 public:
  using CouponData = API::GetIllustratedBookListResponse::CouponData;
  static constexpr char CELL[] = "UICouponCollectionCell";

  using CouponScrollerBase::CouponScrollerBase;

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

 private:
  void RequestCouponList();
  void CompleteCouponList(const API::GetIllustratedBookListResponse& reply);

  std::optional<API::GetIllustratedBookListResponse> _illustratedBookData;
  Call<API::GetIllustratedBookList> _list;
};

// Marks the member's coupon at `idx` of the shared list used; an index out of the list is passed over.
void MarkInventoryCouponUsed(int idx);

// The member's own coupons, as the shared coupon list holds them now.
class CouponInventory final : public CouponScrollerBase {
 public:
  static constexpr char CELL[] = "UICouponInventoryCell";

  using CouponScrollerBase::CouponScrollerBase;

  void Enter() override;
  // The server issued the coupon at `idx`.
  void UseCoupon(int idx);

  int GetNumberOfCells(RecyclingList& list) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;
};

}  // namespace Trovi
