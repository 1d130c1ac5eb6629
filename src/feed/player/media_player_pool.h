#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/singleton.h"
#include "engine/media/media_player.h"

namespace Trovi {

using MediaPlayerEvent = Callback<void(Ref<MediaPlayer>, MediaPlayer::EventType, MediaPlayer::ErrorCode)>;

// The run-lifetime pool of at most ten players, handed out to whoever asks, the free ones first.
class MediaPlayerManager final : public Component {
 public:
  // How a video is to be opened, built by chained setters.
  struct MEDIAPLAYER_PROP {
    enum class SOURCE_TYPE { LOCAL_FILE, REMOTE_URL };

    bool b_autoOpen = false;
    bool b_autoPlay = true;
    bool b_loop = true;
    bool b_mute = false;
    bool b_invisibleBeforeLoadingYet = true;
    bool b_visibleLoadingProgressBar = true;
    SOURCE_TYPE sourceType = SOURCE_TYPE::LOCAL_FILE;
    float f_volume = 1;
    float f_playSpeed = 1;

    static MEDIAPLAYER_PROP CreatePlayerProp() { return {}; }
    MEDIAPLAYER_PROP& SetAutoOpen(bool on) { return Set(b_autoOpen, on); }
    MEDIAPLAYER_PROP& SetAutoPlay(bool on) { return Set(b_autoPlay, on); }
    MEDIAPLAYER_PROP& SetLoop(bool on) { return Set(b_loop, on); }
    MEDIAPLAYER_PROP& SetMute(bool on) { return Set(b_mute, on); }
    MEDIAPLAYER_PROP& SetSourceType(SOURCE_TYPE type) { return Set(sourceType, type); }
    MEDIAPLAYER_PROP& SetVolume(float volume) { return Set(f_volume, volume); }
    MEDIAPLAYER_PROP& SetInvisibleBeforeLoadingYet(bool on) { return Set(b_invisibleBeforeLoadingYet, on); }
    MEDIAPLAYER_PROP& SetVisbleLoadingProgressBar(bool on) { return Set(b_visibleLoadingProgressBar, on); }
    MEDIAPLAYER_PROP& SetPlaySpeed(float speed) { return Set(f_playSpeed, speed); }

   private:
    template <class T>
    MEDIAPLAYER_PROP& Set(T& field, T value) {
      field = value;
      return *this;
    }
  };

  // One pooled player and who holds it.
  struct MEDIAPLAYER_INFO {
    MEDIAPLAYER_INFO(Ref<MediaPlayer> player, MediaPlayerEvent callback);
    // Frees the entry: its holder hears no more, and its video closes.
    void Reset();
    void UpdateCallTime();
    void SetMediaPlayerProp(const MEDIAPLAYER_PROP& prop);

    bool b_completeLoad = false;
    std::string s_errMsg;
    double d_updateCallTime = 0;
    MEDIAPLAYER_PROP::SOURCE_TYPE sourceType = MEDIAPLAYER_PROP::SOURCE_TYPE::LOCAL_FILE;
    Ref<MediaPlayer> mediaPlayer;
    MediaPlayerEvent cb_func;
  };

  static constexpr int i_maxMediaPlayerCnt = 10;

  static Ref<MediaPlayerManager> GetInstance();

  Ref<MediaPlayer> GetMediaPlayer(const MEDIAPLAYER_PROP* prop, MediaPlayerEvent callback);
  MEDIAPLAYER_INFO& GetMediaPlayerInfo(const MEDIAPLAYER_PROP* prop, MediaPlayerEvent callback);
  MEDIAPLAYER_INFO& MakeMediaPlayerInfo(const MEDIAPLAYER_PROP* prop, MediaPlayerEvent callback);
  void ReleaseMediaPlayer(const Ref<MediaPlayer>& player);
  MEDIAPLAYER_INFO* FindMediaPlayerInfo(const Ref<MediaPlayer>& player);
  void UpdateMediaPlayerInfoState(const Ref<MediaPlayer>& player, bool flag);
  void OnMediaPlayerEvent(Ref<MediaPlayer> player, MediaPlayer::EventType type, MediaPlayer::ErrorCode error);

  const std::vector<MEDIAPLAYER_INFO>& Entries() const { return a_mediaPlayers; }

 private:
  std::vector<MEDIAPLAYER_INFO> a_mediaPlayers;
};

// The scene's pool: one player for each owner, for as long as the owner wants it. The scene holds its one object.
class MediaPlayerPullManager final : public MonoSingleton<MediaPlayerPullManager> {
 public:
  // The owner's player, made on its first call.
  Ref<MediaPlayer> Get(const Tracked& owner);
  // Closes and destroys the owner's player; nothing for an owner without one.
  void Release(const Tracked& owner);
  int Count() const { return static_cast<int>(_mediaPlayerPull.size()); }

 protected:
  void OnDestroy() override;

 private:
  struct Held {
    Life owner;
    Ref<MediaPlayer> player;
  };

  std::map<const Tracked*, Held> _mediaPlayerPull;
  int _made = 0;
};

}  // namespace Trovi
