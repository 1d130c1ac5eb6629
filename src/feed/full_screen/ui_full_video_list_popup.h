#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/base/per_run.h"
#include "engine/ui/recycling_list.h"
#include "feed/full_screen/feed_video.h"
#include "net/images/held_picture.h"

namespace Trovi {

class UIFullVideoCell;

// The full-screen vertical feed: one video a page, only the one at rest playing, with sound. It pages further videos
// from the server as the member reaches the end, likes the video at rest on a double tap, and falls silent while
// another popup covers it.
class UIFullVideoListPopUp final : public UIPopupBase, public ListSource {
 public:
  static constexpr int kPageLimit = 20;
  static constexpr float _doubleClickDelay = 0.5f;

  // A paging source of the feed: the videos loaded so far, and the command that gives the next page.
  class VideosListParam : public Tracked {
   public:
    virtual ~VideosListParam() = default;
    uint32_t CurPage = 0;
    uint32_t TotalCount = 0;
    uint32_t TotalPage = 0;
    Ref<RecyclingList> Scroller;
    Callback<void(const std::vector<FeedVideoPtr>&)> AddVideoDataMsg;

    virtual void Request() {}
    virtual int GetVideoListCount() const { return 0; }
    virtual bool IsRequest(int /*dataIndex*/) const { return false; }
    virtual FeedVideoPtr GetVideoData(int /*dataIndex*/) const { return nullptr; }
    virtual void OnDestroy() {}
    // While a page is on its way.
    virtual bool IsAsking() const { return false; }
    // A deleted video leaves the list, and comes back where it was if the server refuses, since it still has it.
    virtual int RemoveVideo(const FeedVideoPtr& /*video*/) { return -1; }
    virtual void InsertVideo(int /*dataIndex*/, const FeedVideoPtr& /*video*/) {}
  };
  class GetVidesListParam;
  class GetMyVidesListParam;
  class GetUserVidesListParam;
  class GetHashtagVideoListParam;

  struct UIFullVideoListPopUpParam : UIPopUpParameterBase {
    std::shared_ptr<VideosListParam> VideoListParam;
    int DataIndex = 0;
  };
  static UIFullVideoListPopUpParam& Param() { return PerRun<UIFullVideoListPopUpParam>(); }

  // Opens a feed of its own on that list, at that video.
  static Ref<UIFullVideoListPopUp> Open(std::shared_ptr<VideosListParam> list, int dataIndex, bool overlap);

  void Init() override;
  void Show(const UIFullVideoListPopUpParam& parameter);
  void CloseClick();
  void OtherPopUpShow(Ref<UIPopupBase> popup) override;
  void OtherPopUpHide(Ref<UIPopupBase> popup) override;

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

  void ScrollerSnappedDelegate(int dataIndex);
  void OnChangeDragState(Scroller::DragState state, const PointerEvent& event);
  void ScrollerScrolledDelegate(double position);
  int GetSnapDataIdx() const;
  void InitDoubleClick();
  void AddVidoeDataArray(const std::vector<FeedVideoPtr>& videos);
  void UserProfileDownloadComplete(const std::string& url, TexturePtr texture);
  void SoundProfileDownloadComplete(const std::string& url, TexturePtr texture);

  int SnapIndex() const { return _snapIndex; }
  bool IsPlaySound() const { return _playSound; }
  const std::shared_ptr<VideosListParam>& VideoListParam() const { return _videoListParam; }
  const Ref<RecyclingList>& List() const { return _scroller; }
  std::vector<Ref<UIFullVideoCell>> VisibleCells() const;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  static bool Covers(const Ref<UIPopupBase>& popup);
  // The list's replies reach this feed no more.
  void ForgetList();
  void PlayAtRest();
  void PauseAll();
  void ShowLooks();
  // The pictures are only shown, so each is asked for at the size of a cell's box for it, once a cell is made.
  struct Boxes {
    Texture::Cover userProfile, soundProfile;
  };
  Boxes ShownBoxes() const;
  void HoldPictures(const FeedVideoPtr& video, Boxes boxes);
  void RemoveVideo(const FeedVideoPtr& video);
  void PutBackVideo(const FeedVideoPtr& video);
  void ReloadInPlace();
  static TexturePtr Held(const std::map<std::string, HeldPicture>& pictures, const std::string& url);

  int _snapIndex = -1;
  Ref<RecyclingList> _scroller;
  float _cellViewHeight = 0;
  bool _playSound = true;
  int _snapDataIdx = 0;
  std::shared_ptr<VideosListParam> _videoListParam;
  std::map<std::string, HeldPicture> _profileDic;       // by address; given back with the popup
  std::map<std::string, HeldPicture> _soundProfileDic;  // likewise
  double _doubleClickTimer = 0;
  int _clicked = 0;
  bool _pressedOnTop = false;                     // the pointer went down while the feed was the top popup
  std::vector<Ref<UIFullVideoCell>> _cells;       // every cell built, in view or recycled
  std::vector<Ref<UIPopupBase>> _coveringPopups;  // open above the feed, silencing it
  RecyclingList::Looks _looks;
  bool _looksShown = false;
  std::map<uint64_t, int> _deletedAt;  // where a deleted video stood, until the server answers
};

}  // namespace Trovi
