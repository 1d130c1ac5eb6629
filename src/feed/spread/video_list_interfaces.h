#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "feed/spread/spread_video_record.h"

namespace Trovi {

// What the rows of a full-screen video list ask of the list that holds them.
class IPopupVideoList {
 public:
  virtual ~IPopupVideoList() = default;
  // Every record of that video, which may stand in the list more than once.
  virtual std::vector<SpreadVideo> GetFindVideoList(int idx) = 0;
  // False while a page covers the list.
  virtual bool CanPlayNow() const = 0;
  // The three below let a row reach whichever list holds it without asking its kind: the video-list popup belongs to
  // the social pages, which the feed's headers may not include.
  // Binds every visible row again, after a record changed.
  virtual void RebindRows() = 0;
  // Takes the video out of the list, after the server deleted it.
  virtual void DeleteVideo(int idx) = 0;
  // Hides the list before the duet recorder opens.
  virtual void HideForDuet() = 0;
};

// What the heart, the comment popup and the menus ask of one row of a full-screen video list.
class IUIMyPageVideoListItem {
 public:
  virtual ~IUIMyPageVideoListItem() = default;
  virtual void PauseVideo(bool pause) = 0;
  virtual SpreadVideo GetItemData() const = 0;
  virtual std::vector<SpreadVideo> GetFindVideoList(int idx) = 0;
  // Likes the video and gives the world position of the like toggle.
  virtual Vector3 ApplyFavoriteVideo() = 0;
  // The like toggle recoils along the direction and springs back.
  virtual void ApplyPushBackwardFavoriteIcon(Vector3 direction) = 0;
  virtual void UpdateChangeProp() = 0;
  virtual void MakeDuet() = 0;
  // The server deleted the video: the holding list lets it go.
  virtual void DeleteFromList(int idx) = 0;
};

}  // namespace Trovi
