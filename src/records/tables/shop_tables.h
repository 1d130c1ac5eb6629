#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/tables/data_table_base.h"

namespace Trovi {

// One category of the leaflet mall. They are numbered from 0 without gaps.
struct LeafletMallDataTable : DataTableBase {
  static constexpr TableInfo kTable{"LeafletMallDataTable", "data_version", "leafletMall"};

  struct CouponData {
    uint64_t id = 0;
    std::string title;
    uint64_t buyLeafletPoint = 0;
    uint64_t entryLeafletPoint = 0;  // the price of entering its raffle
    std::string img;                 // a full address
    std::string saleMsg;
    std::string untilDate;
  };

  struct SubCategoryData {
    std::string category;
    std::string img;
    std::vector<CouponData> couponList;
  };

  uint64_t ctype = 0;
  std::vector<SubCategoryData> subCategory;
};
BOOST_DESCRIBE_STRUCT(LeafletMallDataTable::CouponData, (),
                      (id, title, buyLeafletPoint, entryLeafletPoint, img, saleMsg, untilDate))
BOOST_DESCRIBE_STRUCT(LeafletMallDataTable::SubCategoryData, (), (category, img, couponList))
BOOST_DESCRIBE_STRUCT(LeafletMallDataTable, (), (ctype, subCategory))

// One in-app purchase.
struct ProductsDataTable : DataTableBase {
  static constexpr TableInfo kTable{"ProductsDataTable", "products_data_version", "products"};

  uint64_t id = 0;
  std::string code;  // the store's identifier
  std::string name;
  std::string description;  // show it through PurchasePrompt
  uint16_t price = 0;
  std::vector<std::string> stores;
};
BOOST_DESCRIBE_STRUCT(ProductsDataTable, (), (id, code, name, description, price, stores))

// The day's n-th battery purchase, from 1. The number of rows is the daily limit.
struct BatteryChargeDataTable : DataTableBase {
  static constexpr TableInfo kTable{"BatteryChargeDataTable", "battery_charge_data_version", "battery_charge_data_arr"};

  uint64_t serialno = 0;
  uint64_t productno = 0;  // key of ProductsDataTable
  uint16_t battery = 0;
  uint32_t money = 0;  // won
  std::string description;
};
BOOST_DESCRIBE_STRUCT(BatteryChargeDataTable, (), (serialno, productno, battery, money, description))

// One line of the random-box probability notice, from 1.
struct RandomBoxProbabilityDataTable : DataTableBase {
  static constexpr TableInfo kTable{"RandomBoxProbabilityDataTable", "randombox_prob_info_version",
                                    "randombox_prob_info_data"};

  uint64_t serialno = 0;
  std::string prob_name;
  std::string prob_text;
};
BOOST_DESCRIBE_STRUCT(RandomBoxProbabilityDataTable, (), (serialno, prob_name, prob_text))

}  // namespace Trovi
