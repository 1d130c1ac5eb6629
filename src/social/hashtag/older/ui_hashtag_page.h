#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/view_list/quarno_view_list.h"
#include "core/view_list/quarno_view_list_item.h"
#include "engine/scene/routine.h"
#include "feed/spread/spread_feed_content.h"
#include "social/hashtag/older/hashtag_thumb_item.h"
#include "social/pages/older_page.h"
#include "social/pages/page_cursor.h"

namespace engine {
class Button;
class InputField;
class Text;
class Toggle;
}  // namespace engine

namespace Trovi {

class BottomCameraBtn;
class QuarnoElasticScaleUGUI;
class QuarnoListContainer;

// One popular tag of the hashtag page, read from an element of the reply's `tags`.
struct UIHashtagPageListItemData : ViewListItemData {
  struct TagInfo {
    std::string s_tagDesc;
    std::string s_tagProfileImg;
  };

  // Throws on a missing key or a number that does not convert, keeping what was read.
  void Read(const Json& tag);

  int i_hashTagID = 0;
  std::string s_tagName;
  VideoRecords a_videoList;
  std::optional<TagInfo> tagInfo;
};

// One row's strip of thumbnails. Pulling it past its end opens the tag's detail page.
class UIHashtagPageSubList final : public QuarnoViewListUGUI {
 public:
  void OnClickItem(int i_loadIndex) override;
  void StartFirstListDrag() override;
  void StopDrag() override;

  int i_listIndex = 0;
  bool b_initSetList = false;
  int i_hashTagID = 0;
};

// One thumbnail of a strip. Its tap is its bounce's click, so the release, which taps the items of other lists, is
// not heard here: a tap would count twice.
class UIHashtagPageSubListItem final : public HashtagThumbItem {
 public:
  bool Init() override;
  void OnPointerUp(const PointerEvent& /*eventData*/) override {}

 protected:
  std::optional<std::string> ThumbUrlOf(const IViewListItemData& row) override;

 private:
  void Tapped();

  Ref<QuarnoElasticScaleUGUI> elasticScale;
};

// One popular tag: its name, its more button and its strip.
class UIHashtagPageListItem final : public QuarnoViewListItemUGUI {
 public:
  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;

  const UIHashtagPageListItemData* itemData = nullptr;

 private:
  void More();

  Ref<UIHashtagPageSubList> list_thumb;
  Ref<Text> label_name;
};

// The popular tags. A drag of the list holds every strip still, so a vertical drag never scrolls one.
class UIHashtagPageList final : public QuarnoViewListUGUI {
 public:
  void StartFirstListDrag() override;
  void StopDrag() override;
  void SetStrips(bool enabled);

  std::vector<UIHashtagPageListItemData> a_listItemData;
};

// One event banner of the page's strip.
struct UIHashtagBannerListItemData : ViewListItemData {
  struct TagInfo {
    int i_tagID = 0;
    std::string s_tagTitle;
  };

  std::string s_title;
  std::string s_linkURL;
  std::optional<TagInfo> tagInfo;
  std::string s_imgURL;
  Json json_data;
};

class UIHashtagBannerListItem final : public HashtagThumbItem {
 protected:
  std::optional<std::string> ThumbUrlOf(const IViewListItemData& row) override;
};

// The banners, shown twice over so that the strip can run on, with an indicator each. The timer is restarted at the
// moments a player touches the strip, and moves nothing by itself.
class UIHashtagBannerList final : public QuarnoViewListUGUI {
 public:
  static constexpr double kTimerSeconds = 4;

  void LaunchPanel(bool b_show);
  void StartAutoSlide();
  void StopAutoSlide();
  void SelectBannerFromToggle(int i_toggleIndex);
  void StartDrag() override;
  void AddEvent() override;
  void OnClickItem(int i_loadIndex) override;
  bool IsAutoSliding() const { return autoSlide.IsRunning(); }

  int i_originalDataCnt = 0;
  std::vector<Ref<Toggle>> a_bannerIndicate;

 private:
  void Answered(bool success, const Json& reply);
  Routine AutoSlide();

  std::vector<std::shared_ptr<UIHashtagBannerListItemData>> a_banners;
  RoutineHandle autoSlide;
};

// What the video list popup is handed for a tag's videos: where to start, which tag to page with, and the cursor to
// go on from.
struct TagVideoLaunch {
  VideoRecords videos;
  int i_loadIndex = 0;
  int i_tagID = -1;
  std::optional<JsonDefineData::VideoPageInfo> lastPageInfo;
};

// The hashtag page of the video screens: a search field, the event banners and the popular tags, each with a strip of
// its videos. It also starts the detail page of a tag and a recording that joins one.
class UIHashtagPage final : public Quarno::UIPopupBase {
 public:
  static Ref<UIHashtagPage> GetInstance();

  void Init() override;
  void LaunchPanel(bool b_show) override;

  void LaunchDetailHashtagPage(int i_tagID);
  // A strip hands over no cursor: the detail page's would belong to whatever tag it showed last.
  void LaunchTagVideo(const VideoRecords& a_videoList, int i_loadIndex, int i_tagID,
                      std::optional<JsonDefineData::VideoPageInfo> lastPageInfo = std::nullopt);
  const VideoRecords* GetVideoListData(int i_tagID) const;
  void LetsParticipateHashtag(const std::string& s_hashTag);

  const std::optional<TagVideoLaunch>& LastTagVideoLaunch() const { return lastTagVideoLaunch; }
  Ref<UIHashtagPageList> TagList() const { return list_hashTag; }
  Ref<QuarnoListContainer> Container() const { return quarnoListContainer; }
  Ref<UIHashtagBannerList> BannerList() const { return list_banner; }

 protected:
  void OnDestroy() override;

 private:
  void SearchStart();
  void RequestPopularTags();
  void PopularTagsAnswered(bool success, const Json& reply);
  void DetailPageLaunched(bool b_show);

  Ref<UIHashtagPageList> list_hashTag;
  Ref<UIHashtagBannerList> list_banner;
  Ref<QuarnoListContainer> quarnoListContainer;
  Ref<InputField> input_search;
  Ref<BottomCameraBtn> cameraBtn;
  std::optional<TagVideoLaunch> lastTagVideoLaunch;
};

}  // namespace Trovi
