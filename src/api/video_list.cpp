/*
 * Registers the video list commands, the single-video VideoDetail among them.
 */
#include "api/video_list.h"

#include "api/families.h"
#include "net/command/register_commands.h"

namespace Trovi::API {

// The types are plain template arguments: a new command takes only its name here, and forgetting
// it still compiles.
void RegisterVideoListCommands() {
  RegisterCommands<MyVideos, MyLikedVideos, MyFollowingsVideos, RecommendedVideos, UsersVideos, UsersLikedVideos,
                   VideoTagsVideos, PopularVideoTagsVideos, GetVideosList, GetMyVideosList, GetUserVideosList,
                   GetPopularVideoList, GetVideoAllList, GetVideoLikeList, GetVideoList, VideoDetail>();
}

}  // namespace Trovi::API
