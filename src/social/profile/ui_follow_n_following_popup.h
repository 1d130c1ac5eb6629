/*
 * Shows one member's followers or followings as a recycled list. Open fills the shared parameter
 * and Show turns it into state, asks for the matching list and resets the rows. The reply fills
 * the member records, from which rows are bound on demand, while pictures arrive separately and
 * are put into the rows visible at that moment.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "api/social.h"
#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "social/profile/picture_shelf.h"
#include "social/profile/ui_profile_popup.h"

namespace Trovi {

// The followers of a member, or the members a member follows, in one reply. A row opens that member's profile.
class UIFollowNFollowingPopUp final : public UIPopupBase, public ListSource {
 public:
  // The first two values also index the title table, so their order must match it.
  enum DATA_TYPE { FOLLOWER_TYPE, FOLLOWING_TYPE, MAX_TYPE };

  struct UIFollowNFollwingPopUpParam : UIPopUpParameterBase {
    UIProfilePopUp::UserType UserType = UIProfilePopUp::UserType::None;
    uint64_t Idx = 0;
    // An int, so any number fits: Show keeps 0 as the followers and takes anything else, 2 for
    // instance, as the followings.
    int DataType = FOLLOWER_TYPE;
  };
  static UIFollowNFollwingPopUpParam& Param() { return PerRun<UIFollowNFollwingPopUpParam>(); }
  // An open list is reused.
  static Ref<UIFollowNFollowingPopUp> Open(uint64_t idx, UIProfilePopUp::UserType userType, int dataType);

  void Init() override;
  void Show(const UIFollowNFollwingPopUpParam& parameter);
  void HIde(bool fromEscapeKey) override;

  const std::vector<API::UserSmallData>& Members() const { return _members; }
  int DataType() const { return _dataType; }
  TexturePtr Picture(const std::string& url) const { return _pictures.Get(url); }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void ReqeustList();
  void CompleteUsersFollowers(const API::UsersFollowersResponse& response);
  void CompleteUsersFollowings(const API::UsersFollowingsResponse& response);
  void Complete(const std::vector<API::UserSmallData>& members);
  void InitListData();
  void LoadPicture(const std::string& url);
  void DownloadComplete(const std::string& url, const TexturePtr& texture);
  void ReleaseTexture();
  void ChangeFollowerState(bool follower, const API::UserSmallData& data);
  // Passed to each bound row as its callback; matches by member number and changes the follow
  // state alone.
  void UpdateMember(const API::UserSmallData& changed);
  void Reload();
  void BackClick();

  uint64_t _idx = 0;
  // MAX_TYPE stands for no list yet, until the first Show.
  int _dataType = MAX_TYPE;
  UIProfilePopUp::UserType _userType = UIProfilePopUp::UserType::None;
  std::vector<API::UserSmallData> _members;
  PictureShelf _pictures;
  Ref<RecyclingList> _scroller;
  float _cellHeight = 0;
  Call<API::UsersFollowers> _followers;
  Call<API::UsersFollowings> _followings;
  Subscription _whileShown;
};

}  // namespace Trovi
