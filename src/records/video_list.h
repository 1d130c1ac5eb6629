#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/paging.h"
#include "records/record_bases.h"
#include "records/video.h"

namespace Trovi::API {

// The cursor is the last video already held: empty and 0 for the first page.
struct CursorVideosRequest : RequestBase {
  uint8_t limit = 0;
  std::string last_regdate;
  uint64_t last_idx = 0;
};
BOOST_DESCRIBE_STRUCT(CursorVideosRequest, (RequestBase), (limit, last_regdate, last_idx))

struct MemberVideosRequest : RequestBase {
  std::string last_regdate;
  uint64_t last_idx = 0;
  uint8_t limit = 0;
  uint64_t mb_no = 0;
};
BOOST_DESCRIBE_STRUCT(MemberVideosRequest, (RequestBase), (last_regdate, last_idx, limit, mb_no))

// One record for the member's own lists and one for another member's, since their forms are the same, so that they
// cannot drift apart; the commands' own names are aliases of them.
using MyVideosRequest = CursorVideosRequest;
using MyLikedVideosRequest = CursorVideosRequest;
using MyFollowingsVideosRequest = CursorVideosRequest;
using UsersVideosRequest = MemberVideosRequest;
using UsersLikedVideosRequest = MemberVideosRequest;

struct CursorVideosResponse : ResponseBase {
  std::vector<VideoDetailData> videos;
  VideoPageInfoData page_info;
};
BOOST_DESCRIBE_STRUCT(CursorVideosResponse, (ResponseBase), (videos, page_info))

struct NumberedPageResponse : ResponseBase {
  uint32_t is_page = 0;  // the page returned
  uint32_t total_count = 0;
  uint32_t total_page = 0;
};
BOOST_DESCRIBE_STRUCT(NumberedPageResponse, (ResponseBase), (is_page, total_count, total_page))

using MyVideosResponse = CursorVideosResponse;

using MyLikedVideosResponse = CursorVideosResponse;

using MyFollowingsVideosResponse = CursorVideosResponse;

struct RecommendedVideosRequest : RequestBase {
  const std::string limit = "1";  // the server hands them out one at a time
  std::string last_regdate;
  uint64_t last_idx = 0;
};
BOOST_DESCRIBE_STRUCT(RecommendedVideosRequest, (RequestBase), (limit, last_regdate, last_idx))

using RecommendedVideosResponse = CursorVideosResponse;

using UsersVideosResponse = CursorVideosResponse;

using UsersLikedVideosResponse = CursorVideosResponse;

struct VideoTagsVideosRequest : RequestBase {
  uint64_t tag_id = 0;
  uint8_t limit = 0;
  std::string last_regdate;
  uint64_t last_idx = 0;
};
BOOST_DESCRIBE_STRUCT(VideoTagsVideosRequest, (RequestBase), (tag_id, limit, last_regdate, last_idx))

using VideoTagsVideosResponse = CursorVideosResponse;

struct PopularVideoTagsVideosRequest : RequestBase {
  uint64_t tag_id = 0;
  std::string last_regdate;
  uint64_t last_idx = 0;
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(PopularVideoTagsVideosRequest, (RequestBase), (tag_id, last_regdate, last_idx, limit))

struct PopularVideoTagsVideosResponse : ResponseBase {
  struct VideoData {
    uint64_t idx = 0;
    std::string thumb_url;
  };

  std::vector<VideoData> videos;
  VideoPageInfoData page_info;
  uint64_t tag_id = 0;
};
BOOST_DESCRIBE_STRUCT(PopularVideoTagsVideosResponse::VideoData, (), (idx, thumb_url))
BOOST_DESCRIBE_STRUCT(PopularVideoTagsVideosResponse, (ResponseBase), (videos, page_info, tag_id))

struct GetVideosListRequest : RequestBase {
  std::string data_type;  // "latest", "best" or "follow"
  int32_t page = 0;
  int32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetVideosListRequest, (RequestBase), (data_type, page, limit))

struct GetVideosListResponse : NumberedPageResponse {
  std::vector<VideoListData::VideoData> videos;
};
BOOST_DESCRIBE_STRUCT(GetVideosListResponse, (NumberedPageResponse), (videos))

struct GetMyVideosListRequest : RequestBase {
  int32_t page = 0;
  int32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetMyVideosListRequest, (RequestBase), (page, limit))

struct GetMyVideosListResponse : NumberedPageResponse {
  std::vector<VideoListData::MyVideoData> videos;
};
BOOST_DESCRIBE_STRUCT(GetMyVideosListResponse, (NumberedPageResponse), (videos))

struct GetUserVideosListRequest : RequestBase {
  std::string data_type;  // "user" for the member's uploads, "interest" for their likes
  uint64_t mb_no = 0;
  int32_t page = 0;
  int32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetUserVideosListRequest, (RequestBase), (data_type, mb_no, page, limit))

using GetUserVideosListResponse = GetVideosListResponse;

struct GetPopularVideoListRequest : RequestBase {
  uint64_t tag_id = 0;
  int32_t page = 0;
  int32_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetPopularVideoListRequest, (RequestBase), (tag_id, page, limit))

using GetPopularVideoListResponse = GetVideosListResponse;

struct GetVideoAllListRequest : RequestBase {
  std::string end_cursor;
  uint16_t limit = 0;
  std::string sort_type;
  std::string lat;
  std::string lng;
};
BOOST_DESCRIBE_STRUCT(GetVideoAllListRequest, (RequestBase), (end_cursor, limit, sort_type, lat, lng))

struct GetVideoAllListResponse : ResponseBase {
  // This reply's own name for the shared paging record, so that the lists' paging cannot drift apart.
  using PageInfoData = API::PageInfoData;

  struct Data {
    std::string title;
    std::string thumb_url;
    int64_t idx = 0;
    std::string video;
    uint64_t view_count = 0;
    uint64_t like_count = 0;
    std::string lat;
    std::string lng;
    std::string comment_flag;
    std::string user_has_like;
  };

  PageInfoData page_info;
  std::vector<Data> data;
};
BOOST_DESCRIBE_STRUCT(GetVideoAllListResponse::Data, (),
                      (title, thumb_url, idx, video, view_count, like_count, lat, lng, comment_flag, user_has_like))
BOOST_DESCRIBE_STRUCT(GetVideoAllListResponse, (ResponseBase), (page_info, data))

struct GetVideoLikeListRequest : RequestBase {
  uint64_t mb_No = 0;  // so spelled on the wire
  std::string end_cursor;
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(GetVideoLikeListRequest, (RequestBase), (mb_No, end_cursor, limit))

// One record for both lists of a member, whose forms are the same, so that they cannot drift apart; the other command's
// name is an alias of it. Its member field is named mb_No as the key it sends, since a form's keys are its field names.
using GetVideoListRequest = GetVideoLikeListRequest;

struct GetVideoLikeListResponse : ResponseBase {
  struct Data {
    uint64_t idx = 0;
    std::string thumb_url;
    std::string video;
    uint64_t view_count = 0;
    uint64_t like_count = 0;
    std::string lat;
    std::string lng;
    std::string comment_flag;
  };

  PageInfoData page_info;
  Data data;
};
BOOST_DESCRIBE_STRUCT(GetVideoLikeListResponse::Data, (),
                      (idx, thumb_url, video, view_count, like_count, lat, lng, comment_flag))
BOOST_DESCRIBE_STRUCT(GetVideoLikeListResponse, (ResponseBase), (page_info, data))

struct GetVideoListResponse : ResponseBase {
  struct UserInfoData {
    uint64_t mb_no = 0;
    std::string mb_id;
    std::string mb_nick;
    std::string profile_url;
    std::string profile;
    uint64_t following_count = 0;
    uint64_t follower_count = 0;
    uint64_t like_count = 0;
  };
  // A row of the like list and the uploader's fields after it: replies are read by key, so the order is not seen.
  struct Data : GetVideoLikeListResponse::Data {
    uint64_t mb_no = 0;
    std::string profile_url;
    std::string secret_flag;
    std::string display_flag;
  };

  UserInfoData user_info;
  PageInfoData page_info;
  Data data;
};
BOOST_DESCRIBE_STRUCT(GetVideoListResponse::UserInfoData, (),
                      (mb_no, mb_id, mb_nick, profile_url, profile, following_count, follower_count, like_count))
BOOST_DESCRIBE_STRUCT(GetVideoListResponse::Data, (GetVideoLikeListResponse::Data),
                      (mb_no, profile_url, secret_flag, display_flag))
BOOST_DESCRIBE_STRUCT(GetVideoListResponse, (ResponseBase), (user_info, page_info, data))

struct VideoDetailRequest : RequestBase {
  uint64_t idx = 0;
};
BOOST_DESCRIBE_STRUCT(VideoDetailRequest, (RequestBase), (idx))

struct VideoDetailResponse : ResponseBase {
  // This reply's own names for the records that every video shares, so that they cannot drift apart.
  using UserData = VideoUserData;
  using SoundData = VideoSoundData;

  uint64_t idx = 0;
  uint64_t mb_no = 0;
  std::string memo;
  std::string video_lat;
  std::string video_lng;
  std::string video_url;
  std::string thumb_url;
  std::string secret_flag;
  std::string comment_flag;
  uint64_t like_cnt = 0;
  uint64_t comment_cnt = 0;
  uint64_t share_cnt = 0;
  uint64_t view_cnt = 0;
  std::string is_like;
  VideoUserData user;
  std::string share_url;
  VideoSoundData sound;
  std::string snapshot_url;
};
BOOST_DESCRIBE_STRUCT(VideoDetailResponse, (ResponseBase),
                      (idx, mb_no, memo, video_lat, video_lng, video_url, thumb_url, secret_flag, comment_flag,
                       like_cnt, comment_cnt, share_cnt, view_cnt, is_like, user, share_url, sound, snapshot_url))

}  // namespace Trovi::API
