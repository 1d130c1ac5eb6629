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

struct FavoriteSoundIdRequest : RequestBase {
  uint64_t sound_id = 0;
};
BOOST_DESCRIBE_STRUCT(FavoriteSoundIdRequest, (RequestBase), (sound_id))

struct FavoritePageRequest : RequestBase {
  uint64_t page = 0;
};
BOOST_DESCRIBE_STRUCT(FavoritePageRequest, (RequestBase), (page))

// One record for each kind of favourite and one for the pages of them, since their forms are the same, so that they
// cannot drift apart; the commands' own names are aliases of them.
using AddVideoToUsersFavoritesRequest = FavoriteVideoRequest;
using DeleteVideoToUsersFavoritesRequest = FavoriteVideoRequest;
using AddTagToUsersFavoritesRequest = FavoriteTagRequest;
using DeleteTagFromUsersFavoritesRequest = FavoriteTagRequest;
using AddSoundToUsersFavoritesRequest = FavoriteSoundIdRequest;
using DeleteSoundFromUsersFavoritesRequest = FavoriteSoundIdRequest;
using FavoriteTagsRequest = FavoritePageRequest;
using FavoriteSoundRequest = FavoritePageRequest;
// These replies have no fields of their own: their names are aliases of the one record of a bare reply.
using AddVideoToUsersFavoritesResponse = ResponseBase;
using DeleteVideoToUsersFavoritesResponse = ResponseBase;
using AddTagToUsersFavoritesResponse = ResponseBase;
using DeleteTagFromUsersFavoritesResponse = ResponseBase;
using AddSoundToUsersFavoritesResponse = ResponseBase;
using DeleteSoundFromUsersFavoritesResponse = ResponseBase;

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
