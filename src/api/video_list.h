/*
 * Declares the video list commands, each a pair of request and response records with a constant
 * kInfo that names its API_TYPE. None of them handles its reply here, so what happens with a list
 * is up to the base template and the caller. RegisterVideoListCommands names the same types and
 * has to be kept in step.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/video_list.h"

// Lists of videos, paged by date and index, by an opaque cursor or by page number.
namespace Trovi::API {

struct MyVideos : Command<MyVideosRequest, MyVideosResponse> {
  // A copied block needs its own enumerator here as well as its own records: one left over from
  // another command still compiles.
  static constexpr Info kInfo{.type = API_TYPE::MyVideos, .progressBar = true};
};

struct MyLikedVideos : Command<MyLikedVideosRequest, MyLikedVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MyLikedVideos, .progressBar = true};
};

// No `.progressBar` is given, so the default of Info applies, unlike in the two commands above.
struct MyFollowingsVideos : Command<MyFollowingsVideosRequest, MyFollowingsVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MyFollowingsVideos};
};

struct RecommendedVideos : Command<RecommendedVideosRequest, RecommendedVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RecommendedVideos};
};

struct UsersVideos : Command<UsersVideosRequest, UsersVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UsersVideos, .progressBar = true};
};

struct UsersLikedVideos : Command<UsersLikedVideosRequest, UsersLikedVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UsersLikedVideos, .progressBar = true};
};

struct VideoTagsVideos : Command<VideoTagsVideosRequest, VideoTagsVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoTagsVideos, .progressBar = true};
};

struct PopularVideoTagsVideos : Command<PopularVideoTagsVideosRequest, PopularVideoTagsVideosResponse> {
  static constexpr Info kInfo{.type = API_TYPE::PopularVideoTagsVideos};
};

struct GetVideosList : Command<GetVideosListRequest, GetVideosListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetVideosList};
};

// Not interchangeable with MyVideos: the records and the API_TYPE differ, and MyVideos turns the
// progress bar on.
struct GetMyVideosList : Command<GetMyVideosListRequest, GetMyVideosListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetMyVideosList};
};

// Stands to UsersVideos as GetMyVideosList does to MyVideos: other records, another API_TYPE, and
// no progress bar asked for.
struct GetUserVideosList : Command<GetUserVideosListRequest, GetUserVideosListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetUserVideosList};
};

struct GetPopularVideoList : Command<GetPopularVideoListRequest, GetPopularVideoListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetPopularVideoList};
};

struct GetVideoAllList : Command<GetVideoAllListRequest, GetVideoAllListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetVideoAllList, .progressBar = true};
};

// From here on the base is ApiContainer, not Command, though registration treats both kinds alike.
struct GetVideoLikeList : ApiContainer<GetVideoLikeListRequest, GetVideoLikeListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetVideoLikeList, .progressBar = true};
};

struct GetVideoList : ApiContainer<GetVideoListRequest, GetVideoListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetVideoList, .progressBar = true};
};

struct VideoDetail : ApiContainer<VideoDetailRequest, VideoDetailResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoDetail, .progressBar = true};
};

}  // namespace Trovi::API
