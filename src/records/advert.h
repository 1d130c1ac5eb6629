#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"

namespace Trovi::API {

// These commands send no fields.
using GetMyAdListRequest = RequestBase;
using TagPageBannersRequest = RequestBase;

struct GetMyAdListResponse : ResponseBase {
  struct ADData {
    uint64_t ad_idx = 0;
    std::string img;
    std::string title;
    std::string description;
    uint64_t price = 0;  // the reward in points
    std::string ad_owner;
    std::string button_text;
    std::string ad_date;
    uint8_t ad_status = 0;  // 1 and 2 can be joined; any other state claims the reward
  };

  std::vector<ADData> ad_list;
};
BOOST_DESCRIBE_STRUCT(GetMyAdListResponse::ADData, (),
                      (ad_idx, img, title, description, price, ad_owner, button_text, ad_date, ad_status))
BOOST_DESCRIBE_STRUCT(GetMyAdListResponse, (ResponseBase), (ad_list))

struct ADJoinRequest : RequestBase {
  uint64_t ad_idx = 0;
  std::string u;   // the device's identifier
  std::string ua;  // the advertising identifier
};
BOOST_DESCRIBE_STRUCT(ADJoinRequest, (RequestBase), (ad_idx, u, ua))

struct ADJoinResponse : ResponseBase {
  std::string action_url;
  std::string notice_msg;
  uint8_t ad_status = 0;  // 4 takes the offer off the list
};
BOOST_DESCRIBE_STRUCT(ADJoinResponse, (ResponseBase), (action_url, notice_msg, ad_status))

struct ADSavingRequest : RequestBase {
  uint64_t ad_idx = 0;
};
BOOST_DESCRIBE_STRUCT(ADSavingRequest, (RequestBase), (ad_idx))

struct ADSavingResponse : ResponseBase {
  uint64_t saving_price = 0;
  uint64_t mb_leaflet_point = 0;
  std::string ad_name;
};
BOOST_DESCRIBE_STRUCT(ADSavingResponse, (ResponseBase), (saving_price, mb_leaflet_point, ad_name))

struct TagPageBannersResponse : ResponseBase {
  struct TagData {
    uint64_t id = 0;
    std::string name;
  };
  struct BannerData {
    std::string banner_image_url;
    std::string banner_image_url_v2;
    std::string content_url;
    TagData tag;
    std::string title;
    std::string deep_link;
    std::string banner_start_date;
    std::string banner_end_date;
  };

  std::vector<BannerData> banners;
};
BOOST_DESCRIBE_STRUCT(TagPageBannersResponse::TagData, (), (id, name))
BOOST_DESCRIBE_STRUCT(TagPageBannersResponse::BannerData, (),
                      (banner_image_url, banner_image_url_v2, content_url, tag, title, deep_link, banner_start_date,
                       banner_end_date))
BOOST_DESCRIBE_STRUCT(TagPageBannersResponse, (ResponseBase), (banners))

}  // namespace Trovi::API
