#pragma once

#include <string>
#include <vector>

#include "api/social.h"
#include "core/popup/ui_popup_base.h"
#include "engine/base/subscription.h"
#include "engine/ui/recycling_list.h"
#include "net/command/call.h"
#include "social/hashtag/search_manager.h"
#include "social/profile/picture_shelf.h"

namespace engine {
class InputField;
}  // namespace engine

namespace Trovi {

// The player's followings, or the members whose nickname holds the searched text. What the player changed in its rows
// is told to the server, the follow lists and the video cache as the popup closes.
class UIFriendSearchPopUp final : public UIPopupBase, public ListSource {
 public:
  enum class VIEW_TYPE { FOLLOWING_TYPE, SEARCH_TYPE, MAX_TYPE };

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  VIEW_TYPE ViewType() const { return _curViewType; }
  // The rows as they are shown now.
  const std::vector<API::UserSmallData>& ShownList() const;

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void SearchInput(const std::string& text);
  void SearchClick();
  void ChangeViewType(VIEW_TYPE viewType);
  void InitFollowList();
  void CheckFollowChageState();
  void FollowStateChange(uint64_t userNo, bool follow);
  void CompleteDownLoad(int dataType, uint64_t idx);
  void SearchComplete(SearchManager::SEARCH_TYPE searchType, const SearchObjectBase::SearchParam& param);
  void UpdateRecord(const API::UserSmallData& changed);
  void LoadPictures();
  void PictureArrived(const std::string& url, const TexturePtr& texture);
  void Reload();
  static Ref<SearchManager> Searches();

  Ref<RecyclingList> _scroller;
  float _cellViewHeight = 0;
  Ref<InputField> _searchFiled;
  std::string _inputText;
  std::string _searchText;
  std::vector<API::UserSmallData> _serachUserList;
  std::vector<API::UserSmallData> _followings;
  std::vector<bool> _followList;
  PictureShelf _pictures;
  VIEW_TYPE _curViewType = VIEW_TYPE::MAX_TYPE;
  Call<API::FollowUser> _follow;
  Call<API::UnFollowUser> _unfollow;
  Subscription _whileShown;
};

}  // namespace Trovi
