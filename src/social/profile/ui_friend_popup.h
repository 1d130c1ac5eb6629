#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "api/social.h"
#include "core/popup/ui_popup_base.h"
#include "core/ui_base.h"
#include "engine/scene/routine.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "social/profile/picture_shelf.h"

namespace Trovi {

class UIFriendPopUp;

// A tab of the friend popup: its panel object and the list in it.
class FriendPopUpPanelBase : public Tracked {
 public:
  FriendPopUpPanelBase(Ref<SceneObject> panel, Ref<UIFriendPopUp> parent);
  virtual ~FriendPopUpPanelBase() = default;

  // Construct, then Init: the row template is the derived panel's.
  void Init();
  virtual void SetActivePanel(bool value);
  void RefreshScroller();

 protected:
  virtual void InitCellView() {}

  Ref<RecyclingList> _scroller;
  Ref<SceneObject> _myPanel;
  Ref<UIFriendPopUp> _parent;
};

// The invitation tab: the invitation screen opens over it while it is shown.
class FriendInvitationPanel final : public FriendPopUpPanelBase {
 public:
  using FriendPopUpPanelBase::FriendPopUpPanelBase;
  void SetActivePanel(bool value) override;
};

// The member search by nickname, paged by the last member number as the list nears its end. A new keyword starts a
// new list.
class FriendSearchPanel final : public FriendPopUpPanelBase, public ListSource {
 public:
  using FriendPopUpPanelBase::FriendPopUpPanelBase;

  void SetActivePanel(bool value) override;
  void RequestSearchFriend();

  const std::vector<API::UserSmallData>& Users() const { return _userDataList; }
  bool IsRequesting() const { return !_endRequest; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void InitCellView() override;
  void CompleteSearchFriend(const API::RetrieveUsersResponse& reply);
  void DownloadProfileImg();
  void CompleteDownload(const std::string& url, const TexturePtr& texture);
  void UpdateRecord(const API::UserSmallData& changed);
  Routine EndCheck();

  float _cellHeight = 0;
  std::vector<API::UserSmallData> _userDataList;
  PictureShelf _profileIconDic;
  std::string _prevText;
  std::string _searchedText;
  std::optional<API::RetrieveUsersResponse::PageInfoData> _lastPageInfo;
  RoutineHandle _endCursorCo;
  bool _endRequest = true;
  Call<API::RetrieveUsers> _retrieve;
};

// Friends in two tabs: the member search and the invitations. It opens on the invitations.
class UIFriendPopUp final : public UIPopupBase {
 public:
  enum class FirendPanelType { Search, Invitation, Max };

  UIFriendPopUp();
  ~UIFriendPopUp() override;

  void Init() override;
  void ChangeToggle(FirendPanelType type, bool value);
  FriendSearchPanel& SearchPanel() const;

 protected:
  void Start() override;

 private:
  void ClickBackButton();

  std::array<std::unique_ptr<FriendPopUpPanelBase>, static_cast<size_t>(FirendPanelType::Max)> _friendPopUpPanelArray;
};

// A member found by the search: picture, nickname and a follow or unfollow button.
class UIFriendSearchCell final : public UIBase {
 public:
  using RecordChanged = Callback<void(const API::UserSmallData&)>;

  void Awake() override;
  void SetData(const API::UserSmallData& user, RecordChanged changed = nullptr);
  void SetProfileTexture(const std::string& url, const TexturePtr& texture);

 private:
  void SetFollowNUnfollowButton();
  void RequestFollow();
  void RequestUnfollow();
  void Followed(bool follow);

  API::UserSmallData _userData;
  RecordChanged _changed;
  Call<API::FollowUser> _follow;
  Call<API::UnFollowUser> _unfollow;
};

// A popup with nothing of its own but its close button, kept for the screens that name it.
class UIFriendInfoPopUp final : public UIPopupBase {};

}  // namespace Trovi
