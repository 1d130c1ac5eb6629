/*
 * Turns server replies into pages of the spread feed. MakeVideoListData takes the hosts if they
 * are needed, fills the fixed videos once, makes records of the other three lists and mixes them
 * all into one page. The fixed videos, the place reached in them and the ids already used last
 * from one page to the next, so replies must be read in the order they are to be shown.
 */
#include "feed/spread/spread_feed_content.h"

#include <set>

#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "feed/spread/spread_page_data.h"

namespace Trovi {
// An absent key, or one that holds no array, is an empty list.
const Json& ReplyList(const Json& reply, VIDEO_LIST_TYPE type) {
  // Static because a reference to it is returned and must outlive the call.
  static const Json kEmpty = Json::Array();
  // The enumerator's own name is the key in the reply, so renaming one changes which list is read.
  const Json& value = reply[EnumName(type)];
  return value.IsArray() ? value : kEmpty;
}

namespace {

bool ListsAnyVideo(const Json& reply) {
  for (const auto type : {VIDEO_LIST_TYPE::fixed_videos, VIDEO_LIST_TYPE::recently_videos,
                          VIDEO_LIST_TYPE::favorite_videos, VIDEO_LIST_TYPE::random_videos}) {
    if (ReplyList(reply, type).Size() > 0) return true;
  }
  return false;
}

}  // namespace

std::optional<VideoPageInfo> VideoPageInfo::Read(const Json& reply) {
  const Json& page = reply["page_info"];
  // No value means the reply has no paging block, which differs from a block that says there is no
  // next page.
  if (!page.IsObject()) return std::nullopt;
  return VideoPageInfo{page["next_page"].AsString(), page["end_cursor"].AsString()};
}

bool VideoPageInfo::b_nextPage() const { return ToLower(next_page) == "true"; }

// The first record of each id stays, in its place: ids 5, 7, 5 give 5, 7.
VideoRecords DistinctById(const VideoRecords& records) {
  VideoRecords distinct;
  std::set<int> seen;
  for (const SpreadVideo& record : records) {
    if (seen.insert(record->i_idx).second) distinct.push_back(record);
  }
  return distinct;
}

VideoRecords SpreadFeedContent::MakeVideoListData(const Json& reply) {
  // The hosts are needed for the videos' addresses only: an empty page that names none is still a good page.
  if (SpreadPageDataManager::s_host_amazon().empty() && (reply.Has("host_url") || ListsAnyVideo(reply))) {
    SpreadPageDataManager::TakeHosts(reply);
  }
  if (a_fixedVideos->empty() && reply["fixed_videos"].IsArray()) {
    // The mixing steps the index before using it, so -1 makes the first fixed video come first.
    i_fixedVideoUseIndex = -1;
    *a_fixedVideos = MakeSubVideoListData(reply["fixed_videos"], VIDEO_LIST_TYPE::fixed_videos);
  }
  const auto take = [&](VIDEO_LIST_TYPE type) { return MakeSubVideoListData(ReplyList(reply, type), type); };
  // The order decides who keeps a shared video: one listed as both recent and random becomes a
  // recent record, and the random list skips it.
  VideoRecords recent = take(VIDEO_LIST_TYPE::recently_videos);
  VideoRecords favourite = take(VIDEO_LIST_TYPE::favorite_videos);
  VideoRecords random = take(VIDEO_LIST_TYPE::random_videos);
  VideoRecords page = MaxingVideoList(std::move(recent), std::move(favourite), std::move(random));
  Log::Debug(Format("MakeVideoListData cnt:{0}", page.size()));
  return page;
}

VideoRecords SpreadFeedContent::MakeSubVideoListData(const Json& array, VIDEO_LIST_TYPE type) {
  VideoRecords records;
  for (const Json& video : array.Items()) {
    const int idx = IntegerOf(video["idx"]);
    // Fixed videos are kept even if an earlier page used their ids; they are made distinct among
    // themselves below, and their ids are then marked so that the other lists leave them out.
    if (type == VIDEO_LIST_TYPE::fixed_videos) {
      records.push_back(std::make_shared<UISpreadVideoListItemData>(idx, video, type));
      continue;
    }
    if (a_distinctVideoList->contains(idx)) continue;
    records.push_back(std::make_shared<UISpreadVideoListItemData>(idx, video, type));
    a_distinctVideoList->emplace(idx, type);
  }
  if (type != VIDEO_LIST_TYPE::fixed_videos) return records;
  records = DistinctById(records);
  for (const SpreadVideo& record : records) a_distinctVideoList->emplace(record->i_idx, type);
  return records;
}

VideoRecords SpreadFeedContent::MaxingVideoList(VideoRecords recent, VideoRecords favourite, VideoRecords random) {
  VideoRecords out;
  const auto append = [&out](VideoRecords taken) { out.insert(out.end(), taken.begin(), taken.end()); };
  try {
    // With fixed A and B, recent 1 to 4, random 8 and favourite 9, the first pass gives A 1 2 3 8
    // 9 and the second B 4. A list that runs out adds nothing.
    for (int pass = 0; pass < kPasses; ++pass) {
      if (!a_fixedVideos->empty()) {
        // The index carries over to the next page, so the fixed videos go on in turn: with three
        // of them, 2 is followed by 0.
        i_fixedVideoUseIndex = (i_fixedVideoUseIndex + 1) % static_cast<int>(a_fixedVideos->size());
        out.push_back(a_fixedVideos->at(i_fixedVideoUseIndex));
      }
      append(ExtractVideoList(recent, 3));
      append(ExtractVideoList(random, 1));
      append(ExtractVideoList(favourite, 1));
    }
  } catch (const std::exception& error) {
    // The records gathered before the failure are still returned as the page.
    Log::Error(std::string("::Exception UISpreadPage>MaxingVideoList :") + error.what());
  }
  // When there are more passes than fixed videos, the same one is added again; only its first
  // place in the page stays.
  return DistinctById(out);
}

// Takes the records out of the caller's list, so the next call goes on from there; a short list
// gives what it has.
VideoRecords SpreadFeedContent::ExtractVideoList(VideoRecords& list, size_t count) {
  const size_t taken = std::min(count, list.size());
  VideoRecords front(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(taken));
  list.erase(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(taken));
  return front;
}

}  // namespace Trovi
