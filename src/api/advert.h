/*
 * Ties each advert request and reply record to its API type through a Command base and a kInfo
 * constant.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/advert.h"

// Offers that pay points for taking part, and the event banners.
namespace Trovi::API {

struct GetMyAdList : Command<GetMyAdListRequest, GetMyAdListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMyAdList, .progressBar = true};
};

struct ADJoin : Command<ADJoinRequest, ADJoinResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ADJoin, .progressBar = true};
};

struct ADSaving : Command<ADSavingRequest, ADSavingResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ADSaving, .progressBar = true};
};

struct TagPageBanners : Command<TagPageBannersRequest, TagPageBannersResponse> {
  // Leaves progressBar at its default, unlike the other three commands here, which switch it on.
  static constexpr Info kInfo{.type = API_TYPE::TagPageBanners};
};

}  // namespace Trovi::API
