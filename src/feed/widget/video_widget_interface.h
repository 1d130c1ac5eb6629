/*
 * Lets screens drive a video widget without knowing its concrete class. Listeners are added and
 * removed through matching pairs, playback goes through plain calls, and the component templates
 * reach the widget's scene object through one private hook.
 */
#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/base/geometry.h"
#include "engine/media/media_player.h"
#include "engine/scene/scene_object.h"
#include "feed/player/media_player_pool.h"

namespace Trovi {

// What the screens that hold a video widget ask of it.
class IUIVideoPlayer {
 public:
  // UIVideoPlayer checks that a LOCAL_FILE exists before touching the current video; a REMOTE_URL
  // goes straight to the player.
  enum class SOURCE_PATH_TYPE { LOCAL_FILE = 0, REMOTE_URL = 1 };
  using ReadyListener = Callback<void(Ref<MediaPlayer>)>;
  using MeasureListener = Callback<void(Ref<MediaPlayer>, Vector2)>;
  using EndListener = Callback<void()>;

  virtual ~IUIVideoPlayer() = default;

  virtual void AddVideoReady(ReadyListener listener) = 0;
  // Pass the listener that was added, so keep a copy of it if it is to be removed.
  virtual void RemoveVideoReady(const ReadyListener& listener) = 0;
  virtual void AddVideoReadyMeasure(MeasureListener listener) = 0;
  virtual void RemoveVideoReadyMeasure(const MeasureListener& listener) = 0;
  virtual void AddVideoEndPlay(EndListener listener) = 0;
  virtual void RemoveVideoEndPlay(const EndListener& listener) = 0;
  virtual void OpenVideoFile(const std::string& path, SOURCE_PATH_TYPE type,
                             const MediaPlayerManager::MEDIAPLAYER_PROP* settings = nullptr) = 0;
  virtual std::string GetVideoURL() const = 0;
  virtual void MuteAudio(bool mute) = 0;
  virtual void SetVolume(float volume) = 0;
  virtual float GetCurrentTimeMs() const = 0;
  virtual bool CanMovieSeek() const = 0;
  virtual void SeekVideoMS(float ms) = 0;
  virtual bool IsPlaying() const = 0;
  // In seconds, unlike GetCurrentTimeMs and SeekVideoMS: a clip of 12.5 here ends at position
  // 12500 there.
  virtual float GetVideoDuration() const = 0;
  virtual void Play() = 0;
  virtual void PauseVideo(bool pause) = 0;
  virtual void CloseVideo() = 0;
  virtual void SetVisibleGameObject(bool visible) = 0;
  virtual void SetPlaySpeed(float rate) = 0;
  virtual float GetPlaySpeed() const = 0;
  virtual Vector2 GetVideoSizeInfo() const = 0;

  // A component of that type on the widget's own object, or on it and its children.
  template <class T>
  Ref<T> GetVideoComponent() const {
    return WidgetObject()->GetComponent<T>();
  }
  template <class T>
  Ref<T> GetVideoComponentInChildren() const {
    return WidgetObject()->GetComponentInChildren<T>();
  }

 private:
  // Member templates cannot be virtual, so the two above rely on this to find the implementing
  // widget's object.
  virtual Ref<SceneObject> WidgetObject() const = 0;
};

}  // namespace Trovi
