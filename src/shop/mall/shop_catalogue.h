#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "net/tables/lookups.h"
#include "records/tables/shop_tables.h"

namespace Trovi {

// The shop page's coupons by category and sub-category, each sub-category sorted by buy price on its own. Category k
// is the mall table's row k and bears name k of the category names; a category past the names is left out, and a
// missing row is an empty category.
class ShopCatalogue {
 public:
  using CouponData = LeafletMallDataTable::CouponData;
  enum class CouponOrderType { None, Acending, Decending };
  enum class CouponDataType { Random, Buying };

  struct SubCategoryData {
    CouponOrderType CounponOrder = CouponOrderType::None;
    std::string CategoryName;
    std::vector<CouponData> RandomCouponList;  // every coupon
    std::vector<CouponData> BuyCouponList;     // the coupons this month's purchase list names
  };

  using RowLookup = std::function<const LeafletMallDataTable*(uint64_t key)>;

  // `rowCount` rows under keys 0 … rowCount − 1; `purchases` maps a coupon id to what is left of it this month.
  void Build(size_t rowCount, const RowLookup& row, const std::map<uint64_t, uint32_t>& purchases);

  size_t CategoryCount() const { return _shopDataDic.size(); }
  // Empty for a category that is not there.
  const std::vector<SubCategoryData>& SubCategories(uint64_t category) const;
  // The list of that type of the chosen sub-category; empty when there is none.
  const std::vector<CouponData>& Coupons(uint64_t category, size_t subCategory, CouponDataType type) const;
  // True when the chosen sub-category has no coupons at all, whichever list shows.
  bool IsEmpty(uint64_t category, size_t subCategory) const;

  // Sorts one sub-category's two lists by buy price, stably, unless they are in that order already.
  void Order(uint64_t category, size_t subCategory, CouponOrderType order);
  // Takes the coupon out of every sub-category of that category.
  void Remove(uint64_t category, uint64_t couponId);

 private:
  SubCategoryData* Find(uint64_t category, size_t subCategory);

  std::map<uint64_t, std::vector<SubCategoryData>> _shopDataDic;
};

// A notice whose one button, "레벨업 안내", leads to the grades, which grant the month's purchases.
void ShowLevelUpNotice(std::string message);

}  // namespace Trovi
