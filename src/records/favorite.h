#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"

namespace Trovi::API {

struct FavoriteVideoRequest : RequestBase {
  uint64_t video_idx = 0;
};
BOOST_DESCRIBE_STRUCT(FavoriteVideoRequest, (RequestBase), (video_idx))

struct FavoriteTagRequest : RequestBase {
  uint64_t tag_id = 0;
};
BOOST_DESCRIBE_STRUCT(FavoriteTagRequest, (RequestBase), (tag_id))

struct FavoriteSoundRequest : RequestBase {
  uint64_t sound_id = 0;
};
BOOST_DESCRIBE_STRUCT(FavoriteSoundRequest, (RequestBase), (sound_id))

struct FavoritePageRequest : RequestBase {
  uint64_t page = 0;
};
BOOST_DESCRIBE_STRUCT(FavoritePageRequest, (RequestBase), (page))

struct FavoriteTagsResponse : ResponseBase {
  uint64_t id = 0;
  std::string name;
  uint64_t used_count = 0;
};
BOOST_DESCRIBE_STRUCT(FavoriteTagsResponse, (ResponseBase), (id, name, used_count))

struct FavoriteSoundResponse : ResponseBase {
  uint64_t id = 0;
  std::string filename;
};
BOOST_DESCRIBE_STRUCT(FavoriteSoundResponse, (ResponseBase), (id, filename))

}  // namespace Trovi::API
