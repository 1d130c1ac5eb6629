/*
 * Connects a VideoPlayer to the component life cycle and shows its frames on a RawImage.
 * MediaPlayer keeps the source and settings itself, creates its player in Awake and passes the
 * player's events on with itself as sender. MediaDisplay fetches the current frame in LateUpdate.
 */
#include "engine/media/media_player.h"

#include "engine/ui/raw_image.h"

namespace engine {

void MediaPlayer::Awake() {
  _player = VideoPlayer::Create();
  _player->OnEvent.Add(this, &MediaPlayer::Forward);
  if (autoOpen && !_source.empty()) OpenMedia(_source, autoStart);
}

void MediaPlayer::OpenMedia(const std::string& pathOrUrl, bool autoPlay) {
  _source = pathOrUrl;
  // Settings made before Awake had no player to go to and were just stored, so they are handed
  // over here, ahead of opening.
  _player->SetLooping(_looping);
  _player->SetMuted(_muted);
  _player->SetVolume(_volume);
  _player->Open(pathOrUrl, autoPlay);
}

void MediaPlayer::SetLooping(bool looping) {
  _looping = looping;
  if (_player) _player->SetLooping(looping);
}

void MediaPlayer::SetMuted(bool muted) {
  _muted = muted;
  if (_player) _player->SetMuted(muted);
}

void MediaPlayer::SetVolume(double volume) {
  _volume = volume;
  if (_player) _player->SetVolume(volume);
}

void MediaPlayer::Update() { _player->Update(); }

void MediaPlayer::OnDestroy() {
  // The player is missing if the component is destroyed before it woke.
  if (_player) _player->Close();
}

void MediaPlayer::Forward(EventType type, ErrorCode error) { Events(Ref<MediaPlayer>(this), type, error); }

void MediaDisplay::Awake() { _image = GetComponent<RawImage>(); }

void MediaDisplay::SetPlayer(Ref<MediaPlayer> player) {
  _player = std::move(player);
  // Clears the former player's picture until LateUpdate finds a frame of the new one.
  if (_image) _image->SetTexture(nullptr);
}

// The player refills one texture in place, so the image is told only when that texture changes.
void MediaDisplay::LateUpdate() {
  if (!_image) return;
  const TexturePtr frame = _player ? _player->Control().Frame() : nullptr;
  if (_image->GetTexture() != frame) _image->SetTexture(frame);
}

}  // namespace engine
