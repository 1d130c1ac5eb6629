#pragma once

#include <string>

#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/subscription.h"
#include "engine/media/media_player.h"

namespace engine {
class Text;
}

namespace Trovi {

class UrlPicture;

// One leaflet video of the full-video panels.
struct FullVideoListItemData : ViewListItemData {
  FullVideoListItemData(int i_idx, std::string s_videoURL, int i_likeCnt, int i_viewCnt, std::string s_title,
                        std::string s_imgThumb, std::string s_content)
      : ViewListItemData(i_idx, std::move(s_content)),
        i_leafletID(i_idx),
        s_videoURL(std::move(s_videoURL)),
        i_likeCnt(i_likeCnt),
        i_viewCnt(i_viewCnt),
        s_imgThumb(std::move(s_imgThumb)),
        s_title(std::move(s_title)) {}
  FullVideoListItemData() = default;

  int i_leafletID = 0;
  std::string s_videoURL;
  int i_likeCnt = 0;
  int i_viewCnt = 0;
  std::string s_imgThumb;
  std::string s_title;
};

// A row of the full-video list: the video over the whole screen, its picture until the first frame, and its title and
// counts. It plays only while the list rests on it, on a player of the scene's pool that it holds while in view.
class FullVideoListItem final : public QuarnoViewListItemUGUI {
 public:
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  void SetData(const FullVideoListItemData& row);
  void Play();
  void Pause();
  // Gives the player back to the pool.
  void Release();

  const FullVideoListItemData& Row() const { return _row; }
  bool IsPlaying() const;
  Ref<MediaPlayer> Player() const { return _player; }

  // The video that started has, or has not, a sound of its own.
  Event<void(const std::string&)> OnVideoStarted;

 private:
  void Awake() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Heard(Ref<MediaPlayer> player, MediaPlayer::EventType type, MediaPlayer::ErrorCode error);
  void ShowLoading(bool loading);

  FullVideoListItemData _row;
  Ref<MediaPlayer> _player;
  Ref<MediaDisplay> _display;
  Ref<UrlPicture> _thumb;
  bool _wanted = false;
  Subscription _whilePlaying;
};

}  // namespace Trovi
