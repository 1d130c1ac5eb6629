#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/game.h"
#include "records/record_bases.h"
#include "records/video.h"

namespace Trovi::API {

struct VideoRequest : RequestBase {
  uint64_t idx = 0;
};
BOOST_DESCRIBE_STRUCT(VideoRequest, (RequestBase), (idx))

using LikeVideoResponse = VipResponse;

struct SetVideoSecretFlagRequest : RequestBase {
  uint64_t video_idx = 0;
  std::string secret_flag;  // "Y" makes it private, "N" public
};
BOOST_DESCRIBE_STRUCT(SetVideoSecretFlagRequest, (RequestBase), (video_idx, secret_flag))

struct SetVideoCommentFlagRequest : RequestBase {
  uint64_t video_idx = 0;
  std::string comment_flag;  // "Y" allows comments, "N" blocks them
};
BOOST_DESCRIBE_STRUCT(SetVideoCommentFlagRequest, (RequestBase), (video_idx, comment_flag))

struct CreateVideoCommentRequest : RequestBase {
  uint64_t video_idx = 0;
  std::string content;
};
BOOST_DESCRIBE_STRUCT(CreateVideoCommentRequest, (RequestBase), (video_idx, content))

struct CreateVideoCommentResponse : ResponseBase {
  uint64_t comment_id = 0;
};
BOOST_DESCRIBE_STRUCT(CreateVideoCommentResponse, (ResponseBase), (comment_id))

struct VideoCommentsRequest : RequestBase {
  uint64_t video_idx = 0;
};
BOOST_DESCRIBE_STRUCT(VideoCommentsRequest, (RequestBase), (video_idx))

struct VideoCommentsResponse : ResponseBase {
  struct CommentData {
    uint64_t id = 0;  // 0 for one that was just posted
    uint64_t mb_no = 0;
    std::string content;
    std::string created_at;
    VideoUserData user;
  };

  std::vector<CommentData> comments;
};
BOOST_DESCRIBE_STRUCT(VideoCommentsResponse::CommentData, (), (id, mb_no, content, created_at, user))
BOOST_DESCRIBE_STRUCT(VideoCommentsResponse, (ResponseBase), (comments))

struct SetVideoLikeRequest : RequestBase {
  uint64_t video_idx = 0;
};
BOOST_DESCRIBE_STRUCT(SetVideoLikeRequest, (RequestBase), (video_idx))

struct SetVideoLikeResponse : ResponseBase {
  std::string like_flag;
};
BOOST_DESCRIBE_STRUCT(SetVideoLikeResponse, (ResponseBase), (like_flag))

struct SetVideoInfoRequest : RequestBase {
  uint64_t video_idx = 0;
  std::string lat;
  std::string lng;
  std::string memo;
  std::string secret_flag;
  std::string comment_flag;
  std::string display_flag;
};
BOOST_DESCRIBE_STRUCT(SetVideoInfoRequest, (RequestBase),
                      (video_idx, lat, lng, memo, secret_flag, comment_flag, display_flag))

struct SetVideoInfoResponse : ResponseBase {
  struct Data {
    uint64_t idx = 0;
    std::string video;
    uint64_t view_count = 0;
    uint64_t like_count = 0;
    std::string lat;
    std::string lng;
    std::string comment_flag;
  };

  Data data;
};
BOOST_DESCRIBE_STRUCT(SetVideoInfoResponse::Data, (), (idx, video, view_count, like_count, lat, lng, comment_flag))
BOOST_DESCRIBE_STRUCT(SetVideoInfoResponse, (ResponseBase), (data))

}  // namespace Trovi::API
