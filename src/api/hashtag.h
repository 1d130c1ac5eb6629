/*
 * Declares three commands on the Command base, each a request and response pair with its kInfo;
 * none overrides a handler.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/hashtag.h"

// Hashtags.
namespace Trovi::API {

struct RetrieveTags : Command<RetrieveTagsRequest, RetrieveTagsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RetrieveTags, .progressBar = true};
};

struct PopularVideoTags : Command<PopularVideoTagsRequest, PopularVideoTagsResponse> {
  // Leaves progressBar at its default, unlike the other two.
  static constexpr Info kInfo{.type = API_TYPE::PopularVideoTags};
};

struct GetVideoTag : Command<GetVideoTagRequest, GetVideoTagResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetVideoTag, .progressBar = true};
};

}  // namespace Trovi::API
