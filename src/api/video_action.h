/*
 * Declares each video action as a type that ties a request record to a response record, with a
 * constant kInfo that names its API_TYPE. The base template supplies the rest, and LikeVideo alone
 * adds a reply handler. A type added here must also be listed in RegisterVideoActionCommands to be
 * registered with the others.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/video_action.h"

// What a viewer or an uploader does with one video, comments included.
namespace Trovi::API {

// A good reply also counts towards the next VIP grade.
struct LikeVideo : CommandWithError<LikeVideoRequest, LikeVideoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::LikeVideo};

  // A second name for the inherited ErrorMsg: handlers set through either one land in the same
  // object. Being a reference, it also rules out assigning one LikeVideo to another.
  ErrorHandlers& ErroreMsg = ErrorMsg;

 protected:
  void OnReceive(const LikeVideoResponse& reply) override;
};

// Has no reply handler of its own, so taking a heart back does not call CountHeart.
struct UnLikeVideo : Command<UnLikeVideoRequest, UnLikeVideoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UnLikeVideo};
};

struct IncreaseVideosHits : ApiContainer<IncreaseVideosHitsRequest, IncreaseVideosHitsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::IncreaseVideosHits};
};

struct IncreaseVideosShare : ApiContainer<IncreaseVideosShareRequest, IncreaseVideosShareResponse> {
  static constexpr Info kInfo{.type = API_TYPE::IncreaseVideosShare};
};

struct DeleteVideo : ApiContainer<DeleteVideoRequest, DeleteVideoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::DeleteVideo};
};

struct SetVideoSecretFlag : ApiContainer<SetVideoSecretFlagRequest, SetVideoSecretFlagResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetVideoSecretFlag};
};

struct SetVideoCommentFlag : Command<SetVideoCommentFlagRequest, SetVideoCommentFlagResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetVideoCommentFlag};
};

struct CreateVideoComment : ApiContainer<CreateVideoCommentRequest, CreateVideoCommentResponse> {
  // Commands that leave `.progressBar` out, like those above, keep the default of Info.
  static constexpr Info kInfo{.type = API_TYPE::CreateVideoComment, .progressBar = true};
};

struct VideoComments : Command<VideoCommentsRequest, VideoCommentsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::VideoComments, .progressBar = true};
};

struct SetVideoLike : ApiContainer<SetVideoLikeRequest, SetVideoLikeResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetVideoLike, .progressBar = true};
};

struct SetVideoInfo : ApiContainer<SetVideoInfoRequest, SetVideoInfoResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetVideoInfo, .progressBar = true};
};

}  // namespace Trovi::API
