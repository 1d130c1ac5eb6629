/*
 * Declares the row as a meeting point of two sides: the view list fills it through LoadImg, and
 * the menus column calls back through IUIMyPageVideoListItem. Both work on the same bound record
 * and player. Init must succeed before binding or playing, because those calls use the child parts
 * unchecked.
 */
#pragma once

#include <string>

#include "core/view_list/quarno_view_list_item.h"
#include "feed/player/media_player_pool.h"
#include "feed/spread/video_list_interfaces.h"

namespace engine {
class Text;
}

namespace Trovi {

class UISpreadVideoListItemRightMenus;
class UIVideoPlayer;

// One full-screen row of a video list: it opens its video as soon as a record is bound, and plays only while the list
// rests on its row.
class UISpreadVideoListItem final : public QuarnoViewListItemUGUI, public IUIMyPageVideoListItem {
 public:
  bool Init() override;
  bool LoadImg(int row, bool refresh) override;
  void UnLoadImg() override;
  // Needs an opened video, this row as the list's target and a list that allows playing.
  bool IsReadyPlay() const;
  void LoadVideo();
  void SnapListItem();
  void StartDragSnapListItem(bool b_activeSnap);
  // Null until the first record is bound, as is GetItemData.
  SpreadVideo GetListData() const { return listData; }
  void DispVideoDebugInfo();

  void PauseVideo(bool pause) override;
  SpreadVideo GetItemData() const override { return listData; }
  std::vector<SpreadVideo> GetFindVideoList(int idx) override;
  Vector3 ApplyFavoriteVideo() override;
  void ApplyPushBackwardFavoriteIcon(Vector3 direction) override;
  void UpdateChangeProp() override;
  void MakeDuet() override;
  void DeleteFromList(int idx) override;

  Ref<UIVideoPlayer> Player() const { return uiVideoPlayer; }
  Ref<UISpreadVideoListItemRightMenus> Menus() const { return rightMenus; }
  bool ShowsNetworkError() const;

 private:
  void AddEvent() override;
  void RemoveEvent() override;
  void Update() override;
  bool PlayerAwake() const;

  IPopupVideoList* HoldingList() const;
  void Play();
  void PlayWithoutCounting();
  void OnVideoReady(Ref<MediaPlayer> player);
  void OnVideoError(Ref<MediaPlayer> player);
  void OnChangeVolumeAtOption();

  Ref<SceneObject> img_networkError;
  Ref<Text> label_videoInfo;
  Ref<UIVideoPlayer> uiVideoPlayer;
  Ref<UISpreadVideoListItemRightMenus> rightMenus;
  // Address of the last bound record; LoadImg compares against it to avoid reopening the same
  // video.
  std::string s_videoURL;
  bool _videoWaits = false;  // for the player to wake
  SpreadVideo listData;
  // Handed to the player by address at each opening, so it is kept as a member.
  MediaPlayerManager::MEDIAPLAYER_PROP mediaPlayerProp;
  // The pending delayed stop set by OnVideoReady.
  RoutineHandle stopLater;
};

}  // namespace Trovi
