/*
 * Turns the mall table into per-category lists of sub-categories, each with all its coupons and
 * the purchased ones, and keeps both lists sorted by price. Build makes everything afresh; the
 * readers then address a sub-category by its position, while Order and Remove change the lists in
 * place. A category or position that does not exist reads as empty and changes nothing. The
 * references handed out point into the catalogue, so the next Build makes them stale.
 */
#include "shop/mall/shop_catalogue.h"

#include <algorithm>

#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "net/tables/data_table_manager.h"
#include "net/tables/lookups.h"
#include "wallet/vip/ui_vip_info_popup.h"

namespace Trovi {
namespace {

using CouponList = std::vector<LeafletMallDataTable::CouponData>;

// Descending order compares the other way round instead of reversing the list, so equal prices
// keep their order both ways: 300a, 100, 300b becomes 100, 300a, 300b or 300a, 300b, 100. An order
// of None sorts as ascending.
void SortByPrice(CouponList& coupons, ShopCatalogue::CouponOrderType order) {
  std::ranges::stable_sort(coupons, [order](const auto& a, const auto& b) {
    return order == ShopCatalogue::CouponOrderType::Decending ? a.buyLeafletPoint > b.buyLeafletPoint
                                                              : a.buyLeafletPoint < b.buyLeafletPoint;
  });
}

// Shared empty lists, so the readers can return a reference even when nothing is found.
const std::vector<ShopCatalogue::SubCategoryData> kNoSubCategories;
const CouponList kNoCoupons;

}  // namespace

void ShopCatalogue::Build(size_t rowCount, const RowLookup& row, const std::map<uint64_t, uint32_t>& purchases) {
  _shopDataDic.clear();
  // A row past the fourteen names is left out: its all-entry and its cells would read a name past their end.
  const size_t categories = std::min(rowCount, DataTableManager::LeafletMallCategoryNameArray.size());
  for (uint64_t k = 0; k < categories; ++k) {
    // The subscript creates the entry before the row is looked up, so a missing row still counts
    // as a category, with no sub-categories.
    std::vector<SubCategoryData>& subs = _shopDataDic[k];
    const LeafletMallDataTable* table = row(k);
    if (!table) continue;
    SubCategoryData all{.CounponOrder = CouponOrderType::Acending,
                        .CategoryName = std::string(DataTableManager::LeafletMallCategoryNameArray[k]) + "전체"};
    for (const auto& source : table->subCategory) {
      SubCategoryData sub{.CounponOrder = CouponOrderType::Acending, .CategoryName = source.category};
      for (const CouponData& coupon : source.couponList) {
        sub.RandomCouponList.push_back(coupon);
        // Being named in the purchases is enough; a coupon with 0 left this month is still listed
        // as bought.
        if (purchases.contains(coupon.id)) sub.BuyCouponList.push_back(coupon);
      }
      // Copied into the all-entry before the sub-category is moved away below.
      all.RandomCouponList.insert(all.RandomCouponList.end(), sub.RandomCouponList.begin(), sub.RandomCouponList.end());
      all.BuyCouponList.insert(all.BuyCouponList.end(), sub.BuyCouponList.begin(), sub.BuyCouponList.end());
      SortByPrice(sub.RandomCouponList, CouponOrderType::Acending);
      SortByPrice(sub.BuyCouponList, CouponOrderType::Acending);
      subs.push_back(std::move(sub));
    }
    // Every category but the first opens on an entry that holds all its coupons.
    if (k == 0) continue;
    SortByPrice(all.RandomCouponList, CouponOrderType::Acending);
    SortByPrice(all.BuyCouponList, CouponOrderType::Acending);
    // The all-entry takes position 0 and shifts the rest by one: table sub-categories A and B end
    // up at 1 and 2. In category 0 they stay at 0 and 1.
    subs.insert(subs.begin(), std::move(all));
  }
}

const std::vector<ShopCatalogue::SubCategoryData>& ShopCatalogue::SubCategories(uint64_t category) const {
  const auto found = _shopDataDic.find(category);
  return found == _shopDataDic.end() ? kNoSubCategories : found->second;
}

ShopCatalogue::SubCategoryData* ShopCatalogue::Find(uint64_t category, size_t subCategory) {
  const auto found = _shopDataDic.find(category);
  if (found == _shopDataDic.end() || subCategory >= found->second.size()) return nullptr;
  return &found->second[subCategory];
}

const CouponList& ShopCatalogue::Coupons(uint64_t category, size_t subCategory, CouponDataType type) const {
  const auto& subs = SubCategories(category);
  if (subCategory >= subs.size()) return kNoCoupons;
  // Any type other than Buying gives the full list.
  return type == CouponDataType::Buying ? subs[subCategory].BuyCouponList : subs[subCategory].RandomCouponList;
}

bool ShopCatalogue::IsEmpty(uint64_t category, size_t subCategory) const {
  return Coupons(category, subCategory, CouponDataType::Random).empty();
}

void ShopCatalogue::Order(uint64_t category, size_t subCategory, CouponOrderType order) {
  SubCategoryData* sub = Find(category, subCategory);
  // Build leaves each list ascending and marked so, which makes a first request for ascending
  // order a no-op. Both lists share the one mark and so are sorted together.
  if (!sub || sub->CounponOrder == order) return;
  sub->CounponOrder = order;
  SortByPrice(sub->RandomCouponList, order);
  SortByPrice(sub->BuyCouponList, order);
}

void ShopCatalogue::Remove(uint64_t category, uint64_t couponId) {
  const auto found = _shopDataDic.find(category);
  if (found == _shopDataDic.end()) return;
  // Past category 0 a coupon sits in its own sub-category and in the all-entry, so the whole
  // category is searched. A sub-category emptied this way stays, which keeps the others' positions
  // unchanged.
  for (SubCategoryData& sub : found->second) {
    std::erase_if(sub.RandomCouponList, [couponId](const CouponData& coupon) { return coupon.id == couponId; });
    std::erase_if(sub.BuyCouponList, [couponId](const CouponData& coupon) { return coupon.id == couponId; });
  }
}

void ShowLevelUpNotice(std::string message) {
  auto& param = UINoticePopUp::Param();
  // Reset before the fields below are filled in; after them it would undo them.
  param.InitNotice();
  param.Message = std::move(message);
  param.YesButtonMsg = "레벨업 안내";
  param.YesAutoHide = false;
  param.Callbacks = {Action::Unowned([] { ShowPopup<UIVipInfoPopUp>(); })};
  ShowPopup<UINoticePopUp>(param);
}

}  // namespace Trovi
