#pragma once

#include "net/command/api_container.h"
#include "records/favorite.h"

// The member's favourite videos, hashtags and sounds.
namespace Trovi::API {

struct AddVideoToUsersFavorites : ApiContainer<AddVideoToUsersFavoritesRequest, AddVideoToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::AddVideoToUsersFavorites, .busy = true};
};

struct DeleteVideoToUsersFavorites
    : ApiContainer<DeleteVideoToUsersFavoritesRequest, DeleteVideoToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteVideoToUsersFavorites, .busy = true};
};

struct AddTagToUsersFavorites : ApiContainer<AddTagToUsersFavoritesRequest, AddTagToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::AddTagToUsersFavorites, .busy = true};
};

struct DeleteTagFromUsersFavorites
    : ApiContainer<DeleteTagFromUsersFavoritesRequest, DeleteTagFromUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteTagFromUsersFavorites, .busy = true};
};

struct AddSoundToUsersFavorites : ApiContainer<AddSoundToUsersFavoritesRequest, AddSoundToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::AddSoundToUsersFavorites, .busy = true};
};

struct DeleteSoundFromUsersFavorites
    : ApiContainer<DeleteSoundFromUsersFavoritesRequest, DeleteSoundFromUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteSoundFromUsersFavorites, .busy = true};
};

struct FavoriteTags : ApiContainer<FavoriteTagsRequest, FavoriteTagsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FavoriteTags, .busy = true};
};

struct FavoriteSound : ApiContainer<FavoriteSoundRequest, FavoriteSoundResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FavoriteSound, .busy = true};
};

}  // namespace Trovi::API
