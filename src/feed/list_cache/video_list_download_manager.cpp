#include "feed/list_cache/video_list_download_manager.h"

#include <stdexcept>

namespace Trovi {
namespace {

std::string Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

VideoListDownLoadManager::VideoInfo& VideoListDownLoadManager::Slot(VIDEO_TYPE type) {
  const auto index = static_cast<size_t>(type);
  if (index >= _videoInfoArray.size()) throw std::out_of_range("no video list of that kind");
  return _videoInfoArray[index];
}

const VideoListDownLoadManager::VideoInfo& VideoListDownLoadManager::GetVideoInfo(VIDEO_TYPE type) const {
  return const_cast<VideoListDownLoadManager*>(this)->Slot(type);
}

bool VideoListDownLoadManager::IsIndex(VIDEO_TYPE type, uint64_t key) const { return GetVideoInfo(type).Idx == key; }

void VideoListDownLoadManager::DownLoad(VIDEO_TYPE type, uint64_t key) {
  VideoInfo& slot = Slot(type);
  if (slot.SendType == SEND_TYPE::SEND_TYPE) return;
  if (key == slot.Idx) {
    if (slot.LastPageInfoData && !slot.LastPageInfoData->NextPage()) return;
  } else {
    slot.Idx = key;
    slot.VideoList.clear();
    slot.LastPageInfoData.reset();
  }
  switch (type) {
    case VIDEO_TYPE::HASH_TAG_TYPE:
      return DownLoadVideoTagsVideos();
    case VIDEO_TYPE::MY_TYPE:
      return DownLoadMyVideos();
    case VIDEO_TYPE::OTHER_USER_TYPE:
      return DownLoadUsersVideos();
    case VIDEO_TYPE::MY_LIKE_TYPE:
      return DownloadMyLikeVideo();
    case VIDEO_TYPE::OTHER_USER_LIKE_TYPE:
      return DownLoadUsersLikedVideos();
    case VIDEO_TYPE::MAX_TYPE:
      return;
  }
}

void VideoListDownLoadManager::DownLoadVideoTagsVideos() {
  Send(_tagVideos, VIDEO_TYPE::HASH_TAG_TYPE, &VideoListDownLoadManager::CompleteVideoTagsVideos);
}

void VideoListDownLoadManager::DownLoadMyVideos() {
  Send(_myVideos, VIDEO_TYPE::MY_TYPE, &VideoListDownLoadManager::CompleteDownLoadMyVideos);
}

void VideoListDownLoadManager::DownLoadUsersVideos() {
  Send(_usersVideos, VIDEO_TYPE::OTHER_USER_TYPE, &VideoListDownLoadManager::CompleteUsersVideos);
}

void VideoListDownLoadManager::DownloadMyLikeVideo() {
  Send(_myLikedVideos, VIDEO_TYPE::MY_LIKE_TYPE, &VideoListDownLoadManager::CompleteMyLikedVideos);
}

void VideoListDownLoadManager::DownLoadUsersLikedVideos() {
  Send(_usersLikedVideos, VIDEO_TYPE::OTHER_USER_LIKE_TYPE, &VideoListDownLoadManager::CompleteUsersLikedVideos);
}

// Every kind carries the end of the last page as its cursor, so that each request asks for the page after it. A
// request that ends in anything but a good reply leaves the slot as it was, free to ask again.
template <class Command>
void VideoListDownLoadManager::Send(Call<Command>& call, VIDEO_TYPE type, ReplyHandler handler) {
  VideoInfo& slot = Slot(type);
  const SEND_TYPE before = slot.SendType;
  slot.SendType = SEND_TYPE::SEND_TYPE;
  const API::VideoEndCursorData cursor =
      slot.LastPageInfoData ? slot.LastPageInfoData->end_cursor : API::VideoEndCursorData{};
  auto& request = call.RequestData();
  request.limit = LIMIT_DOWN_LOAD;
  request.last_regdate = cursor.regdate;
  request.last_idx = cursor.idx;
  if constexpr (requires { request.tag_id; }) request.tag_id = slot.Idx;
  if constexpr (requires { request.mb_no; }) request.mb_no = slot.Idx;
  call.CompleteMsg = {this, handler};
  call.Request({this, [this, type, before] {
                  if (Slot(type).SendType == SEND_TYPE::SEND_TYPE) Slot(type).SendType = before;
                }});
}

void VideoListDownLoadManager::CompleteVideoTagsVideos(const API::VideoTagsVideosResponse& reply) {
  Arrived(VIDEO_TYPE::HASH_TAG_TYPE, reply);
}

void VideoListDownLoadManager::CompleteDownLoadMyVideos(const API::MyVideosResponse& reply) {
  Arrived(VIDEO_TYPE::MY_TYPE, reply);
}

void VideoListDownLoadManager::CompleteUsersVideos(const API::UsersVideosResponse& reply) {
  Arrived(VIDEO_TYPE::OTHER_USER_TYPE, reply);
}

void VideoListDownLoadManager::CompleteMyLikedVideos(const API::MyLikedVideosResponse& reply) {
  Arrived(VIDEO_TYPE::MY_LIKE_TYPE, reply);
}

void VideoListDownLoadManager::CompleteUsersLikedVideos(const API::UsersLikedVideosResponse& reply) {
  Arrived(VIDEO_TYPE::OTHER_USER_LIKE_TYPE, reply);
}

void VideoListDownLoadManager::Arrived(VIDEO_TYPE type, const API::CursorVideosResponse& reply) {
  VideoInfo& slot = Slot(type);
  slot.LastPageInfoData = reply.page_info;
  slot.VideoList.insert(slot.VideoList.end(), reply.videos.begin(), reply.videos.end());
  // Marked received before the listeners hear of it: marked after, a listener that asks for the next page there and
  // then would be refused as still waiting, and its page never asked for.
  slot.SendType = SEND_TYPE::RECEIVE_TYPE;
  CompleteCallBack(type, slot.Idx);
}

template <class Edit>
void VideoListDownLoadManager::EditVideos(Edit edit) {
  for (VideoInfo& slot : _videoInfoArray) {
    for (API::VideoDetailData& video : slot.VideoList) edit(video);
  }
  VideoInfoChangeCallBack();
}

// An unlike reported at 0 leaves 0, whatever the order in which likes and unlikes come: the count is unsigned and
// would wrap to a huge number.
void VideoListDownLoadManager::VideoLikeChange(uint64_t videoIdx, bool like) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.idx != videoIdx) return;
    video.is_like = Flag(like);
    if (like) {
      ++video.like_cnt;
    } else if (video.like_cnt > 0) {
      --video.like_cnt;
    }
  });
}

void VideoListDownLoadManager::VideoCommentCountChange(uint64_t videoIdx, uint64_t count) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.idx == videoIdx) video.comment_cnt = count;
  });
}

void VideoListDownLoadManager::VideoShare(uint64_t videoIdx) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.idx == videoIdx) ++video.share_cnt;
  });
}

void VideoListDownLoadManager::VideoSecretChange(uint64_t videoIdx, bool secret) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.idx == videoIdx) video.secret_flag = Flag(secret);
  });
}

void VideoListDownLoadManager::VideoCommentSecretChange(uint64_t videoIdx, bool allowed) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.idx == videoIdx) video.comment_flag = Flag(allowed);
  });
}

void VideoListDownLoadManager::VideoFollowChange(uint64_t videoIdx, bool follow) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.idx == videoIdx) video.user.is_following = Flag(follow);
  });
}

void VideoListDownLoadManager::UserFollowChange(uint64_t memberNo, bool follow) {
  EditVideos([&](API::VideoDetailData& video) {
    if (video.mb_no == memberNo) video.user.is_following = Flag(follow);
  });
}

// A page of the old list still on its way is dropped: it would land in the emptied list as its first page, and the
// list would go on from that page's cursor instead of from the start.
void VideoListDownLoadManager::InitLikeVideo() {
  _myLikedVideos.Cancel();
  Slot(VIDEO_TYPE::MY_LIKE_TYPE) = VideoInfo{};
}

}  // namespace Trovi
