/*
 * Keeps what the video lists share in two places: the content hosts in per-run storage, and the
 * last hashtag detail reply with the chosen hashtag on a component made on first use. Video
 * records read the hosts while they are being built, so the hosts must be in place before the
 * first record is made. SetHashTagInfo keeps to that order: hosts, then the tag block, then the
 * videos. GetDataAPI uses none of this state and only maps a grid to its list command.
 */
#include "feed/spread/spread_page_data.h"

#include <stdexcept>

#include "core/overlay/message_box.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "engine/scene/scene_object.h"

namespace Trovi {
namespace {

// The hosts are the run's, kept whatever becomes of the manager's object.
struct Hosts {
  // Doubles as the mark that the hosts were taken: while it is empty, the next reply read fills
  // both.
  std::string amazon;
  std::string cdn;
};

Hosts& Data() { return PerRun<Hosts>(); }

// A key that the reply lacks is an error, not an empty value.
const Json& Member(const Json& object, std::string_view key) {
  if (!object.Has(key)) throw std::runtime_error(Format("the reply has no \"{0}\"", key));
  return object[key];
}

}  // namespace

Ref<SpreadPageDataManager> SpreadPageDataManager::GetInstance() {
  // A reference to the per-run slot, so the assignment below is what lets later calls find the
  // same component.
  Ref<SpreadPageDataManager>& instance = PerRun<Ref<SpreadPageDataManager>>();
  if (!instance) {
    const Ref<SceneObject> object = SceneObject::Create("obj_spreadPdateDataManager");
    instance = object->AddComponent<SpreadPageDataManager>();
    object->KeepAcrossScenes();
  }
  return instance;
}

std::string& SpreadPageDataManager::s_host_amazon() { return Data().amazon; }
std::string& SpreadPageDataManager::s_host_cdn() { return Data().cdn; }

// Throws when the reply names no hosts, since no video of it could then be found.
void SpreadPageDataManager::TakeHosts(const Json& reply) {
  if (!Data().amazon.empty()) return;
  const Json& hosts = reply["host_url"];
  if (!hosts.IsObject() || !hosts.Has("amazon")) throw std::runtime_error("the reply names no host_url");
  Data().amazon = hosts["amazon"].AsString();
  Data().cdn = hosts["cdn"].AsString();
}

LOAD_DATA_API SpreadPageDataManager::GetDataAPI(VIDEO_POPUP_TYPE videoPopupType) {
  switch (videoPopupType) {
    case VIDEO_POPUP_TYPE::MYPAGE_FAVORITE:
      return LOAD_DATA_API::MY_LIKE_VIDEO_LIST;
    case VIDEO_POPUP_TYPE::MYPAGE_VIDEO:
      return LOAD_DATA_API::VIDEO_MSG_LIST;
    case VIDEO_POPUP_TYPE::MYPAGE_EVENT:
    case VIDEO_POPUP_TYPE::FRIEND_EVENT:
      return LOAD_DATA_API::EVENT_BANNER;
    case VIDEO_POPUP_TYPE::FRIEND_MY:
    case VIDEO_POPUP_TYPE::FRIEND_VIDEO:
      return LOAD_DATA_API::OTHER_USER_VIDEO_LIST;
    case VIDEO_POPUP_TYPE::FRIEND_FAVORITE:
      return LOAD_DATA_API::OTHER_USER_LIKE_VIDEO_LIST;
    case VIDEO_POPUP_TYPE::HASHTAG_PAGE:
      return LOAD_DATA_API::HASH_TAG_DETAIL_VIDEO_LIST;
    // NONE and MYPAGE_MY land here too.
    default:
      return LOAD_DATA_API::MY_VIDEO_LIST;
  }
}

const SpreadPageDataManager::HashTagInfo& SpreadPageDataManager::SetHashTagInfo(const Json& jData) {
  // Cleared before reading, so a fault cannot leave the previous tag or videos behind. `info` is
  // the stored member itself: a reference returned by an earlier call shows the new reply as well.
  HashTagInfo& info = GetInstance()->_detailHashtagpageInfo = HashTagInfo{};
  try {
    if (s_host_amazon().empty()) {
      const Json& hosts = Member(jData, "host_url");
      s_host_amazon() = Member(hosts, "amazon").AsString();
      s_host_cdn() = Member(hosts, "cdn").AsString();
    }
    if (jData.Has("tag_info")) {
      const Json& tag = jData["tag_info"];
      // Stored before the texts are read, so a tag block without a name keeps its id while
      // `detailInfo` stays empty.
      info.i_hashTagID = IntegerOf(Member(tag, "id"));
      // Only the exact text marks a challenge tag.
      info.detailInfo = HashTagInfo::HashtagDetailInfo{Member(tag, "name").AsString(), Member(tag, "detail").AsString(),
                                                       Member(tag, "image_filename").AsString(),
                                                       Member(tag, "challenge_flag").AsString() == "true"};
    }
    if (jData.Has("videos")) {
      std::vector<SpreadVideo> videos;
      for (const Json& video : jData["videos"].Items()) {
        // Of a video's own fields, only a missing or non-integer `idx` throws here and costs the
        // whole list; the record's constructor catches faults in the others, so such a video stays
        // in.
        videos.push_back(std::make_shared<UISpreadVideoListItemData>(IntegerOf(Member(video, "idx")), video,
                                                                     VIDEO_LIST_TYPE::favorite_videos));
      }
      info.a_videoList = std::move(videos);
    }
  } catch (const std::exception& error) {
    info.a_videoList.reset();
    ShowMessageBox(error.what());
  }
  return info;
}

const SpreadPageDataManager::HashTagInfo& SpreadPageDataManager::detailHashtagpageInfo() {
  return GetInstance()->_detailHashtagpageInfo;
}

void SpreadPageDataManager::AssignHashtag(std::string hashtag) { GetInstance()->s_hashTag = std::move(hashtag); }
const std::string& SpreadPageDataManager::GetHashtag() { return GetInstance()->s_hashTag; }

}  // namespace Trovi
