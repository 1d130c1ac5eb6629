#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/json.h"
#include "social/pages/older_page.h"
#include "social/pages/video_tabs.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class BottomCameraBtn;
class QuarnoListContainer;
class QuarnoTabGroup;
class UIFriendProfile;
class UIMyPageThumbnailList;
class QuarnoImageLoader;

// Another member's page in the older screens: their profile with a follow button, their rankings, and the same four
// thumbnail tabs as my page, filled with that member's videos. Comment authors, the feed's profile buttons and the
// older friend search open it.
class UIFriendInfoPopup final : public Quarno::UIPopupBase {
 public:
  using VIDEO_LIST_TAB_TYPE = VideoTabs::TYPE;

  static Ref<UIFriendInfoPopup> GetInstance();
  static bool IsActive();
  // Opens the page of that member.
  static Ref<UIFriendInfoPopup> Open(const std::string& mbNo);

  void Init() override;
  void LaunchPanel(bool b_show) override;
  bool ClosePopupPanelFromPopupListManager(bool fromEscapeKey) override;
  void DataProvider_mbNo(const std::string& mbNo);
  void ChangeVideoListType(VIDEO_LIST_TAB_TYPE type);

  const std::string& _s_mbNo() const { return s_mbNo; }
  VIDEO_LIST_TAB_TYPE CurrentTab() const { return e_curVideoListTabType; }
  Ref<UIMyPageThumbnailList> List(VIDEO_LIST_TAB_TYPE type) const { return tabs.List(type); }
  Ref<UIFriendProfile> uiFriendProfile;

 private:
  void SetStage();
  void OnSelectBottomTabMenu(int index);
  void OpenFollowList(int dataType);

  VideoTabs tabs;
  Ref<QuarnoTabGroup> bottomTabGroup;
  Ref<BottomCameraBtn> bottomCameraBtn;
  VIDEO_LIST_TAB_TYPE e_curVideoListTabType = VIDEO_LIST_TAB_TYPE::INIT;
  std::string s_mbNo;
};

// The profile block of another member's page: picture, nickname, id, counts, introduction and the follow button.
class UIFriendProfile final : public Component {
 public:
  static constexpr char kFollow[] = "팔로우";
  static constexpr char kFollowing[] = "팔로잉";

  void SetStage(const std::string& mbNo);
  void ChangeFollowedInfo(bool followed);
  bool b_followed() const { return _b_followed; }

  // The whole profile reply, after the block has shown it.
  Event<void(const Json&)> onLoadUserProfileInfo;

 protected:
  void Awake() override;

 private:
  void LoadUserProfile();
  void OnLoadUserProfile(bool success, const Json& reply, const std::string& text);
  void ShowProfile(const Json& reply);
  void ToggleFollow();
  Color TemplateColor(std::string_view property) const;

  Ref<QuarnoImageLoader> imgLoader;
  Ref<Text> label_nick;
  Ref<Text> label_id;
  Ref<Text> label_followerCnt;
  Ref<Text> label_followingCnt;
  Ref<Text> label_favoriteCnt;
  Ref<Text> label_profileDescription;
  Ref<SceneObject> btn_follow;
  std::string ProfileURL;
  std::string s_mbNo;
  bool _b_followed = false;
};

// The rankings of another member's page.
class UIFriendInfoPageMiddleMenu final : public Component {
 public:
  void OnLoadUserProfileInfo(const Json& reply);

 protected:
  void Start() override;

 private:
  Ref<Text> label_basketHistoryInfo;
  Ref<Text> label_bossHistoryInfo;
};

}  // namespace Trovi
