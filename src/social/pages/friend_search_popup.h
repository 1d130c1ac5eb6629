#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/view_list/quarno_view_list_item.h"
#include "core/view_list/view_list_events.h"
#include "engine/base/enum_name.h"
#include "social/pages/data_command.h"
#include "social/pages/older_page.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace Trovi {

class QuarnoImageLoader;
class QuarnoViewListUGUI;
struct QuarnoViewListClickItemEvent;

// The member list of the friend search: members found by nickname, or someone's followers or followings, paged by
// the server's cursor, which goes back as it came.
class FriendSearchDataCommand final : public DataCommand {
 public:
  enum class POPUP_TYPE {
    FRIEND_SEARCH = 0,
    FOLLOWER_ME = 1,
    FOLLOWING_ME = 2,
    FOLLOWER_OTHER = 3,
    FOLLOWING_OTHER = 4
  };
  BOOST_DESCRIBE_NESTED_ENUM(POPUP_TYPE, FRIEND_SEARCH, FOLLOWER_ME, FOLLOWING_ME, FOLLOWER_OTHER, FOLLOWING_OTHER)

  // One member row.
  struct FollowerInfo : ViewListItemData {
    int i_mbNo = 0;
    std::string s_id;
    std::string s_nick;
    std::string s_profileURL;
    bool b_following = false;
  };
  struct LastPageInfo {
    bool b_nextPage = false;
    std::string s_endCursor;
  };
  struct FollowerInfoData {
    std::vector<std::shared_ptr<FollowerInfo>> a_followerInfo;
    LastPageInfo lastPageInfo;
  };

  FriendSearchDataCommand(LOAD_DATA_API dataAPI, Params form, Callback<void(bool)> cb_complete);

  void AssignLimitCnt(int i_limit);
  void AssignDataProp(LOAD_DATA_API api, POPUP_TYPE type, const std::string& s_mbNO);
  // A new search starts at the first page.
  void AssignHashtag(const std::string& s_hashTag);
  void Execute(const Json& jData) override;

  std::optional<FollowerInfoData> followerInfoData;
  int i_limitCnt = 20;
  std::string s_mbNO;
  POPUP_TYPE popupType = POPUP_TYPE::FRIEND_SEARCH;
  Callback<void(bool)> cb_complete;
};

// Finds members by nickname and lists them with a follow button each; a row opens that member's page.
class UIFriendSearchPopup final : public Quarno::UIPopupBase {
 public:
  using POPUP_TYPE = FriendSearchDataCommand::POPUP_TYPE;
  enum class LIST_LOAD_APPEND_TYPE { INIT = 0, APPEND = 1 };

  static Ref<UIFriendSearchPopup> GetInstance();

  void Init() override;
  void ChangePopupType(POPUP_TYPE type, std::string s_mbNO);
  void LaunchPanel(bool b_show) override;

  const std::vector<std::shared_ptr<FriendSearchDataCommand::FollowerInfo>>& Rows() const { return a_rows; }
  const FriendSearchDataCommand& Command() const { return *dataCommand; }
  // Searches for that keyword, as the search button does.
  void SearchFor(const std::string& keyword);

 protected:
  void Start() override;

 private:
  void SetStage();
  // The field comes in as the popup opens.
  void FadeInField();
  void StartLoading();
  void LoadList(const std::string& keyword);
  void Search();
  void OnNextPage();
  void OnClickItem(const QuarnoViewListClickItemEvent& event);
  void OnComplete(bool success);
  void FeedRows(float cuePoint);
  void ShowRows(float cuePoint);

  Ref<QuarnoViewListUGUI> list_searchResult;
  Ref<Text> label_findFriendCount;
  Ref<SceneObject> label_emptyResult;
  Ref<SceneObject> rect_searchArea;
  Ref<SceneObject> btn_inviteFriendPopup;
  Ref<InputField> input_hashTag;
  LIST_LOAD_APPEND_TYPE listLoadAppendType = LIST_LOAD_APPEND_TYPE::INIT;
  std::string s_searchKeyward;
  POPUP_TYPE popupType = POPUP_TYPE::FRIEND_SEARCH;
  std::string s_mbNO;
  std::unique_ptr<FriendSearchDataCommand> dataCommand;
  std::vector<std::shared_ptr<FriendSearchDataCommand::FollowerInfo>> a_rows;
};

// Opens the search, and searches at once when given a keyword.
Ref<UIFriendSearchPopup> OpenFriendSearch(const std::string& keyword = {});

// One member of the friend search, with the button that follows or unfollows at once.
class UIFriendSearchPopupListItem final : public QuarnoViewListItemUGUI {
 public:
  bool Init() override;
  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  bool ItemClickHandler(bool b_isPressed) override;

 private:
  void ShowFollowState();
  void ChangeFollowState();

  Ref<QuarnoImageLoader> img_profile;
  Ref<Text> label_nick;
  Ref<SceneObject> img_followIcon;
  Ref<Text> label_follow;
  Ref<Button> btn_changeFollowState;
  std::shared_ptr<FriendSearchDataCommand::FollowerInfo> data;
};

}  // namespace Trovi
