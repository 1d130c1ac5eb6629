/*
 * Declares eight commands that each pair a request record with a response record and add nothing
 * but a kInfo constant. None overrides a handler, so sending, receiving and error handling come
 * from the ApiContainer base. Every kInfo here turns the progress bar on and leaves the order and
 * unsureNotice settings at their defaults.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/favorite.h"

// The member's favourite videos, hashtags and sounds.
namespace Trovi::API {

struct AddVideoToUsersFavorites : ApiContainer<AddVideoToUsersFavoritesRequest, AddVideoToUsersFavoritesResponse> {
  // The type must name this struct's own entry: a copied struct with the entry left unchanged
  // would still compile and carry another command's type.
  static constexpr Info kInfo{.type = API_TYPE::AddVideoToUsersFavorites, .progressBar = true};
};

// Spelled with "To", where the tag and sound commands have "From"; the records and the API_TYPE
// entry share the spelling.
struct DeleteVideoToUsersFavorites
    : ApiContainer<DeleteVideoToUsersFavoritesRequest, DeleteVideoToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteVideoToUsersFavorites, .progressBar = true};
};

struct AddTagToUsersFavorites : ApiContainer<AddTagToUsersFavoritesRequest, AddTagToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::AddTagToUsersFavorites, .progressBar = true};
};

struct DeleteTagFromUsersFavorites
    : ApiContainer<DeleteTagFromUsersFavoritesRequest, DeleteTagFromUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteTagFromUsersFavorites, .progressBar = true};
};

struct AddSoundToUsersFavorites : ApiContainer<AddSoundToUsersFavoritesRequest, AddSoundToUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::AddSoundToUsersFavorites, .progressBar = true};
};

struct DeleteSoundFromUsersFavorites
    : ApiContainer<DeleteSoundFromUsersFavoritesRequest, DeleteSoundFromUsersFavoritesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteSoundFromUsersFavorites, .progressBar = true};
};

struct FavoriteTags : ApiContainer<FavoriteTagsRequest, FavoriteTagsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FavoriteTags, .progressBar = true};
};

struct FavoriteSound : ApiContainer<FavoriteSoundRequest, FavoriteSoundResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FavoriteSound, .progressBar = true};
};

}  // namespace Trovi::API
