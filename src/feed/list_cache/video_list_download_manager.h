#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "api/video_list.h"
#include "core/singleton.h"
#include "net/command/call.h"

namespace Trovi {

// The pages loaded so far of five cursor-paged video lists, one list of each kind at a time, kept in step with the
// likes, comments, shares, switches and follows made elsewhere. The scene holds one.
class VideoListDownLoadManager final : public MonoSingleton<VideoListDownLoadManager> {
 public:
  static constexpr int LIMIT_DOWN_LOAD = 20;

  enum class VIDEO_TYPE { HASH_TAG_TYPE, MY_TYPE, OTHER_USER_TYPE, MY_LIKE_TYPE, OTHER_USER_LIKE_TYPE, MAX_TYPE };
  enum class SEND_TYPE { SEND_TYPE, RECEIVE_TYPE, MAX_TYPE };

  // One list: its key (a hashtag or a member; whatever the caller gives for the member's own lists) and its pages.
  struct VideoInfo {
    uint64_t Idx = 0;
    std::vector<API::VideoDetailData> VideoList;
    std::optional<API::VideoPageInfoData> LastPageInfoData;
    SEND_TYPE SendType = SEND_TYPE::MAX_TYPE;
  };

  using OnComplete = Event<void(VIDEO_TYPE, uint64_t)>;
  using OnVideoInfoChange = Event<>;
  OnComplete CompleteCallBack;
  OnVideoInfoChange VideoInfoChangeCallBack;

  // MAX_TYPE names no list: asking for it throws rather than reading past the slots.
  const VideoInfo& GetVideoInfo(VIDEO_TYPE type) const;
  bool IsIndex(VIDEO_TYPE type, uint64_t key) const;
  // The next page of that list; a new key starts the list again from its first page.
  void DownLoad(VIDEO_TYPE type, uint64_t key);

  // Each changes every cached copy of the video (or the member's videos) and then raises VideoInfoChangeCallBack.
  void VideoLikeChange(uint64_t videoIdx, bool like);
  void VideoCommentCountChange(uint64_t videoIdx, uint64_t count);
  void VideoShare(uint64_t videoIdx);
  void VideoSecretChange(uint64_t videoIdx, bool secret);
  void VideoCommentSecretChange(uint64_t videoIdx, bool allowed);
  void VideoFollowChange(uint64_t videoIdx, bool follow);
  void UserFollowChange(uint64_t memberNo, bool follow);

  // The member's liked list is loaded again from its first page.
  void InitLikeVideo();

 private:
  template <class Edit>
  void EditVideos(Edit edit);
  using ReplyHandler = void (VideoListDownLoadManager::*)(const API::CursorVideosResponse&);

  void DownLoadVideoTagsVideos();
  void DownLoadMyVideos();
  void DownLoadUsersVideos();
  void DownloadMyLikeVideo();
  void DownLoadUsersLikedVideos();
  template <class Command>
  void Send(Call<Command>& call, VIDEO_TYPE type, ReplyHandler handler);

  void CompleteVideoTagsVideos(const API::VideoTagsVideosResponse& reply);
  void CompleteDownLoadMyVideos(const API::MyVideosResponse& reply);
  void CompleteUsersVideos(const API::UsersVideosResponse& reply);
  void CompleteMyLikedVideos(const API::MyLikedVideosResponse& reply);
  void CompleteUsersLikedVideos(const API::UsersLikedVideosResponse& reply);
  void Arrived(VIDEO_TYPE type, const API::CursorVideosResponse& reply);
  VideoInfo& Slot(VIDEO_TYPE type);

  std::array<VideoInfo, static_cast<size_t>(VIDEO_TYPE::MAX_TYPE)> _videoInfoArray;
  Call<API::VideoTagsVideos> _tagVideos;
  Call<API::MyVideos> _myVideos;
  Call<API::UsersVideos> _usersVideos;
  Call<API::MyLikedVideos> _myLikedVideos;
  Call<API::UsersLikedVideos> _usersLikedVideos;
};

}  // namespace Trovi
