/*
 * Turns a hashtag's detail reply into one record, reading the hosts first, then the tag's own
 * fields, then its videos. Each part may be absent, and one try block covers all three, so a fault
 * in one skips the parts after it.
 */
#include "social/hashtag/older/hashtag_detail_reply.h"

#include "core/overlay/message_box.h"
#include "feed/spread/spread_page_data.h"

namespace Trovi {

HashTagInfo ReadHashTagInfo(const Json& reply) {
  HashTagInfo info;
  try {
    if (reply.Has("host_url")) SpreadPageDataManager::TakeHosts(reply);
    if (reply.Has("tag_info")) {
      const Json& tag = reply["tag_info"];
      info.i_hashTagID = IntegerOf(tag["id"]);
      info.detailInfo = HashTagInfo::HashtagDetailInfo{.s_name = tag["name"].AsString(),
                                                       .s_detailDesc = tag["detail"].AsString(),
                                                       .s_imgProfileURL = tag["image_filename"].AsString(),
                                                       .b_challengeTag = tag["challenge_flag"].AsString() == "true"};
    }
    if (reply.Has("videos")) {
      VideoRecords videos;
      for (const Json& video : reply["videos"].Items()) {
        videos.push_back(std::make_shared<UISpreadVideoListItemData>(IntegerOf(video["idx"]), video,
                                                                     VIDEO_LIST_TYPE::favorite_videos));
      }
      // Handed over only once every video has been read: a fault on the third leaves a_videoList
      // as none, not as a list of two.
      info.a_videoList = std::move(videos);
    }
  } catch (const std::exception& error) {
    ShowMessageBox(error.what());
  }
  return info;
}

}  // namespace Trovi
