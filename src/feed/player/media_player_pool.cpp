#include "feed/player/media_player_pool.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/type_name.h"
#include "engine/scene/time.h"

namespace Trovi {
namespace {

Ref<MediaPlayer> MakePlayer(const Ref<SceneObject>& parent, const std::string& name) {
  const Ref<SceneObject> object = SceneObject::Create(name);
  object->SetParent(parent, false);
  return object->AddComponent<MediaPlayer>();
}

void CloseAndDestroy(const Ref<MediaPlayer>& player) {
  if (!player) return;
  player->Control().Close();
  player->Object()->Destroy();
}

}  // namespace

// ---- MediaPlayerManager::MEDIAPLAYER_INFO

MediaPlayerManager::MEDIAPLAYER_INFO::MEDIAPLAYER_INFO(Ref<MediaPlayer> player, MediaPlayerEvent callback)
    : mediaPlayer(std::move(player)), cb_func(std::move(callback)) {
  UpdateCallTime();
  Reset();
}

void MediaPlayerManager::MEDIAPLAYER_INFO::Reset() {
  cb_func = nullptr;
  s_errMsg.clear();
  if (mediaPlayer) mediaPlayer->Control().Close();
  // Cleared after the close, which tells Closing at once: cleared before, the entry would be free again while it is
  // handed out, and the next hand-out would give its player to a second holder.
  b_completeLoad = false;
}

void MediaPlayerManager::MEDIAPLAYER_INFO::UpdateCallTime() { d_updateCallTime = Time::Now(); }

void MediaPlayerManager::MEDIAPLAYER_INFO::SetMediaPlayerProp(const MEDIAPLAYER_PROP& prop) {
  sourceType = prop.sourceType;
  if (!mediaPlayer) return;
  mediaPlayer->autoOpen = prop.b_autoOpen;
  mediaPlayer->autoStart = prop.b_autoPlay;
  mediaPlayer->SetLooping(prop.b_loop);
  mediaPlayer->SetMuted(prop.b_mute);
  mediaPlayer->SetVolume(prop.f_volume);
}

// ---- MediaPlayerManager

// The object stays a root of its own: placed under a scene's canvas, the run-long pool and its players would go with
// that scene, leaving its holders with dead players.
Ref<MediaPlayerManager> MediaPlayerManager::GetInstance() {
  return RunLongComponent<MediaPlayerManager>("MediaPlayerManagerObj");
}

Ref<MediaPlayer> MediaPlayerManager::GetMediaPlayer(const MEDIAPLAYER_PROP* prop, MediaPlayerEvent callback) {
  MEDIAPLAYER_INFO& info = GetMediaPlayerInfo(prop, std::move(callback));
  info.UpdateCallTime();
  return info.mediaPlayer;
}

MediaPlayerManager::MEDIAPLAYER_INFO& MediaPlayerManager::GetMediaPlayerInfo(const MEDIAPLAYER_PROP* prop,
                                                                             MediaPlayerEvent callback) {
  const auto free = std::find_if(a_mediaPlayers.begin(), a_mediaPlayers.end(),
                                 [](const MEDIAPLAYER_INFO& info) { return info.b_completeLoad; });
  MEDIAPLAYER_INFO* taken = nullptr;
  if (free != a_mediaPlayers.end()) {
    taken = &*free;
  } else if (static_cast<int>(a_mediaPlayers.size()) < i_maxMediaPlayerCnt) {
    taken = &MakeMediaPlayerInfo(prop, nullptr);
  } else {
    // min_element keeps the first of equal times.
    taken = &*std::min_element(
        a_mediaPlayers.begin(), a_mediaPlayers.end(),
        [](const MEDIAPLAYER_INFO& a, const MEDIAPLAYER_INFO& b) { return a.d_updateCallTime < b.d_updateCallTime; });
  }
  taken->Reset();
  taken->cb_func = std::move(callback);
  return *taken;
}

MediaPlayerManager::MEDIAPLAYER_INFO& MediaPlayerManager::MakeMediaPlayerInfo(const MEDIAPLAYER_PROP* prop,
                                                                              MediaPlayerEvent callback) {
  const Ref<MediaPlayer> player = MakePlayer(Object(), Format("mediaPlayerInfo_{0}", a_mediaPlayers.size()));
  player->Events.Add(this, &MediaPlayerManager::OnMediaPlayerEvent);
  MEDIAPLAYER_INFO& info = a_mediaPlayers.emplace_back(player, std::move(callback));
  info.SetMediaPlayerProp(prop ? *prop : MEDIAPLAYER_PROP::CreatePlayerProp());
  return info;
}

void MediaPlayerManager::ReleaseMediaPlayer(const Ref<MediaPlayer>& player) {
  if (MEDIAPLAYER_INFO* info = FindMediaPlayerInfo(player)) info->Reset();
}

MediaPlayerManager::MEDIAPLAYER_INFO* MediaPlayerManager::FindMediaPlayerInfo(const Ref<MediaPlayer>& player) {
  const auto found = std::find_if(a_mediaPlayers.begin(), a_mediaPlayers.end(),
                                  [&](const MEDIAPLAYER_INFO& info) { return info.mediaPlayer == player; });
  return found == a_mediaPlayers.end() ? nullptr : &*found;
}

void MediaPlayerManager::UpdateMediaPlayerInfoState(const Ref<MediaPlayer>& player, bool flag) {
  if (MEDIAPLAYER_INFO* info = FindMediaPlayerInfo(player)) info->b_completeLoad = flag;
}

void MediaPlayerManager::OnMediaPlayerEvent(Ref<MediaPlayer> player, MediaPlayer::EventType type,
                                            MediaPlayer::ErrorCode error) {
  Log::Debug(Format("   MediaPlayerManager evtType:[[{0}]]  errCode:{1}", EnumName(type), EnumName(error)));
  using EventType = MediaPlayer::EventType;
  if (type == EventType::MetaDataReady || type == EventType::Closing || type == EventType::Error) {
    UpdateMediaPlayerInfoState(player, true);
  }
  const MEDIAPLAYER_INFO* info = FindMediaPlayerInfo(player);
  if (info && info->cb_func) info->cb_func(player, type, error);
}

// ---- MediaPlayerPullManager

Ref<MediaPlayer> MediaPlayerPullManager::Get(const Tracked& owner) {
  // Keyed by address: an owner gone without its release would otherwise hand its player to a new one at its address.
  // Its player goes as the release would have taken it, rather than play on with nobody to stop it.
  std::erase_if(_mediaPlayerPull, [](const auto& held) {
    if (held.second.owner.Alive()) return false;
    CloseAndDestroy(held.second.player);
    return true;
  });
  if (const auto found = _mediaPlayerPull.find(&owner); found != _mediaPlayerPull.end()) return found->second.player;
  const Ref<MediaPlayer> player = MakePlayer(Object(), Format("{0} ({1})", ++_made, ShortTypeName(typeid(owner))));
  player->autoOpen = false;
  player->autoStart = false;
  player->SetLooping(true);
  _mediaPlayerPull[&owner] = {Life(&owner), player};
  return player;
}

void MediaPlayerPullManager::Release(const Tracked& owner) {
  const auto found = _mediaPlayerPull.find(&owner);
  if (found == _mediaPlayerPull.end()) return;
  CloseAndDestroy(found->second.player);
  _mediaPlayerPull.erase(found);
}

void MediaPlayerPullManager::OnDestroy() {
  MonoSingleton::OnDestroy();
  for (auto& [owner, held] : _mediaPlayerPull) {
    if (held.player) held.player->Control().Close();
  }
  _mediaPlayerPull.clear();
}

}  // namespace Trovi
