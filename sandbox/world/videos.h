#pragma once

#include <string>
#include <vector>

#include "world/world.h"

namespace sandbox {

// Where the clips' thumbnails are served; the clips themselves are below the content address, in videos/.
inline constexpr const char* kClipThumbnails = "/clips/";

// The videos of the state, newest first: data/videos.json on the first use, with the likes, counts, comments, flags
// and deletions since. Each has "idx", "mb_no", "memo", "tag", "tag_id", "clip", "posted_at", "like_cnt",
// "share_cnt", "view_cnt", "lat", "lng", "secret", "comments_allowed" and "comments".
Json& Videos(World& world);
// Refuses a video that does not exist, or that is another member's secret.
Json& VisibleVideo(World& world, const Json& member, int64_t idx);
// Refuses a video that is not the member's own.
Json& OwnVideo(World& world, const Json& member, int64_t idx);
bool IsVisibleTo(const Json& video, const Json& member);
// The videos that pass the test, newest first.
template <class Test>
std::vector<const Json*> VideosWhere(World& world, Test test) {
  std::vector<const Json*> videos;
  for (const Json& video : Videos(world)) {
    if (test(video)) videos.push_back(&video);
  }
  return videos;
}

// A member or a neighbour, or null.
const Json* FindPerson(World& world, int64_t number);
// The uploader of a video or the author of a comment, as the viewer sees them. Nobody's login or phone is in it.
Json PersonSeenBy(World& world, const Json& viewer, int64_t number);
// The numbers of the videos that a member or a neighbour likes.
const Json& LikedVideos(const Json& person);

// "2026-03-02 09:00:00", in Seoul; the cursor lists page by it.
std::string PostedDate(const Json& video);
std::string VideoPath(const Json& video);  // below the content address
std::string ThumbnailPath(const Json& video);

}  // namespace sandbox
