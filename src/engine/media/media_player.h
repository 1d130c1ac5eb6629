#pragma once

#include <memory>
#include <string>

#include "engine/media/video_player.h"
#include "engine/scene/component.h"

namespace engine {

class RawImage;

// The video player component: one VideoPlayer on an object, driven by the frame loop while the object is active, with
// the settings its screen gives it. It closes its video when it is destroyed.
class MediaPlayer final : public Component {
 public:
  using EventType = VideoPlayer::EventType;
  using ErrorCode = VideoPlayer::ErrorCode;

  // Open the source as soon as the component wakes, once Source is set.
  bool autoOpen = false;
  // Play as soon as the video is open.
  bool autoStart = true;

  // Every event of the player, with this component.
  Event<void(Ref<MediaPlayer>, EventType, ErrorCode)> Events;

  // Opens a local file or an http(s) address, with the component's looping, mute and volume.
  void OpenMedia(const std::string& pathOrUrl, bool autoPlay);
  void SetSource(std::string pathOrUrl) { _source = std::move(pathOrUrl); }
  void SetLooping(bool looping);
  bool IsLooping() const { return _looping; }
  void SetMuted(bool muted);
  bool IsMuted() const { return _muted; }
  void SetVolume(double volume);
  double Volume() const { return _volume; }

  // The playback control; there is always one.
  VideoPlayer& Control() { return *_player; }
  const VideoPlayer& Control() const { return *_player; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void Forward(EventType type, ErrorCode error);

  std::unique_ptr<VideoPlayer> _player;
  std::string _source;
  bool _looping = false;
  bool _muted = false;
  double _volume = 1;
};

// The display surface: shows a MediaPlayer's frames on the raw image of its own object.
class MediaDisplay final : public Component {
 public:
  void SetPlayer(Ref<MediaPlayer> player);
  const Ref<MediaPlayer>& Player() const { return _player; }

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  Ref<MediaPlayer> _player;
  Ref<RawImage> _image;
};

}  // namespace engine
