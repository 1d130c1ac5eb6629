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

// One record for the commands on one video, whose forms are the same, so that they cannot drift apart; the commands'
// own names are aliases of it.
using LikeVideoRequest = VideoRequest;
using UnLikeVideoRequest = VideoRequest;
using IncreaseVideosHitsRequest = VideoRequest;
using IncreaseVideosShareRequest = VideoRequest;
using DeleteVideoRequest = VideoRequest;

using LikeVideoResponse = VipResponse;
// These replies have no fields of their own: their names are aliases of the one record of a bare reply.
using UnLikeVideoResponse = ResponseBase;
using IncreaseVideosHitsResponse = ResponseBase;
using IncreaseVideosShareResponse = ResponseBase;
using DeleteVideoResponse = ResponseBase;
using SetVideoSecretFlagResponse = ResponseBase;
using SetVideoCommentFlagResponse = ResponseBase;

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
  // This reply's own name for the record of a video's people, so that it cannot drift apart from the others.
  using VideoUserData = API::VideoUserData;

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
