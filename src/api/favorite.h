#pragma once

#include "net/command/api_container.h"
#include "records/favorite.h"

// The member's favourite videos, hashtags and sounds.
namespace Trovi::API {

struct AddVideoToUsersFavorites : ApiContainer<FavoriteVideoRequest> {
  static constexpr Info kInfo{.type = API_TYPE::AddVideoToUsersFavorites, .busy = true};
};

struct DeleteVideoToUsersFavorites : ApiContainer<FavoriteVideoRequest> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteVideoToUsersFavorites, .busy = true};
};

struct AddTagToUsersFavorites : ApiContainer<FavoriteTagRequest> {
  static constexpr Info kInfo{.type = API_TYPE::AddTagToUsersFavorites, .busy = true};
};

struct DeleteTagFromUsersFavorites : ApiContainer<FavoriteTagRequest> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteTagFromUsersFavorites, .busy = true};
};

struct AddSoundToUsersFavorites : ApiContainer<FavoriteSoundRequest> {
  static constexpr Info kInfo{.type = API_TYPE::AddSoundToUsersFavorites, .busy = true};
};

struct DeleteSoundFromUsersFavorites : ApiContainer<FavoriteSoundRequest> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteSoundFromUsersFavorites, .busy = true};
};

struct FavoriteTags : ApiContainer<FavoritePageRequest, FavoriteTagsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FavoriteTags, .busy = true};
};

struct FavoriteSound : ApiContainer<FavoritePageRequest, FavoriteSoundResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FavoriteSound, .busy = true};
};

}  // namespace Trovi::API
