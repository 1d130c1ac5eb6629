/*
 * Registers the video action commands and handles the reply to a like.
 */
#include "api/video_action.h"

#include "api/families.h"
#include "api/vip_count.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

void LikeVideo::OnReceive(const LikeVideoResponse& reply) {
  // The caller hears of the like first, and its callback is used up before the heart is counted.
  CompleteMsg.CallOnce(reply);
  CountHeart(reply);
}

void RegisterVideoActionCommands() {
  RegisterCommands<LikeVideo, UnLikeVideo, IncreaseVideosHits, IncreaseVideosShare, DeleteVideo, SetVideoSecretFlag,
                   SetVideoCommentFlag, CreateVideoComment, VideoComments, SetVideoLike, SetVideoInfo>();
}

}  // namespace Trovi::API
