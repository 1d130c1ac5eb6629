#pragma once

#include <string>

#include "core/ui_base.h"
#include "engine/media/media_player.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "feed/full_screen/feed_video.h"

namespace engine {
class Toggle;
}

namespace Trovi {

// One page of the full-screen feed: a video with its uploader, song and text over it, and the buttons that act on
// it. It plays only while the feed asks it to, on the one player it holds for its life.
class UIFullVideoCell final : public UIBase {
 public:
  static constexpr double kOpenDelay = 0.5;  // a quick run of flicks opens nothing
  static constexpr double kShortEnd = 1.0;   // seconds before its end that a clip may loop round without fault
  static constexpr char kOwnLikeNotice[] = "내 영상에는 좋아요를 할 수 없습니다.";
  static constexpr char kCommentsClosedNotice[] = "댓글 비공개 영상 입니다.";
  static constexpr char kDeleteQuestion[] = "영상을 삭제 하시겠습니까?";

  // What the feed does when the member deletes the video, and when the server refuses that.
  Callback<void(const FeedVideoPtr&)> RemoveFromFeed;
  Callback<void(const FeedVideoPtr&)> PutBackInFeed;

  void SetData(FeedVideoPtr video, TexturePtr profile, TexturePtr album, int dataIndex, Ref<RecyclingList> list);
  void SetUserProfile(TexturePtr texture);
  void SetSoundProfile(TexturePtr texture);
  // The boxes of those two pictures, in pixels.
  Texture::Cover UserProfileBox() const;
  Texture::Cover SoundProfileBox() const;
  void SoundEnable(bool enable);
  void DobleClickVideo();
  void RefreshCellView();
  void Release();
  // The bound video becomes the one the video maker's next duet plays beside the camera.
  void MakeDuet();

  void ProfileClick();
  void GoodToggle(bool value);
  void CommentClick();
  void ShareClick();
  void DeleteClick();
  void DeleteOKClick();
  void CommentSecretToggle(bool value);
  void VideoSecretToggle(bool value);

  void StartVideoLoad(const std::string& url);
  void StopMediaPlay();
  void OnMediaPlayerEvent(Ref<MediaPlayer> player, MediaPlayer::EventType type, MediaPlayer::ErrorCode error);
  void OnVideoStart();
  void VideoError(const std::string& message);
  Vector2 GetLoadVideoSizeRatio() const;
  void ChangeEffectVolume(float volume);

  Ref<Toggle> GetGoodToggle() const { return _good; }
  const FeedVideoPtr& Data() const { return _data; }
  int DataIndex() const { return _dataIndex; }
  bool IsVideoEnabled() const { return _videoEnable; }
  const Ref<MediaPlayer>& Player() const { return _mediaPlayer; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool IsMine() const;
  bool EndedEarly() const;
  bool IsShowing(const FeedVideoPtr& video) const { return video && video == _data; }
  void InitComunicateData();
  void ShowCounts();
  void ShowCommentFlag(bool allowed);
  void ShowSecretFlag(bool secret);
  void ChangeLike(const FeedVideoPtr& video, bool like);
  void SetCommentCount(uint64_t videoPK, uint64_t count);
  Routine StartMediaPlayer(std::string url);

  FeedVideoPtr _data;
  int _dataIndex = -1;
  bool _videoEnable = false;
  Ref<MediaPlayer> _mediaPlayer;
  Ref<RecyclingList> _parentScroller;
  int _initVideoWidth = 0;
  int _initVideoHeight = 0;
  bool _isVideoLike = false;
  double _playedTo = 0;  // where the video last stood while playing
  RoutineHandle startMediaPlayCoroutine;

  Ref<Toggle> _good;
  Ref<Toggle> _commentSecret;
  Ref<Toggle> _videoSecret;
  Ref<SceneObject> _display;
  Ref<SceneObject> img_thumbnail;
  Ref<SceneObject> _loading;
  Ref<SceneObject> _error;
  Ref<SceneObject> _commentOpen, _commentClose, _videoOpen, _videoClose;
};

}  // namespace Trovi
