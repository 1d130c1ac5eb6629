/*
 * Lists the members the player follows and, after a search, the members found, in the same
 * scroller. One view type decides which of the two lists is shown, and rows, count, pictures and
 * follow states are all taken from that list. Searches and the followings download answer through
 * callbacks joined in Show and left in HIde. Row presses update the records here, and on hiding
 * these are compared with the states noted earlier, so that the follow manager and the video cache
 * hear of the differences.
 */
#include "social/profile/ui_friend_search_popup.h"

#include "core/path_manager.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/format.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "feed/list_cache/video_list_download_manager.h"
#include "social/profile/follow_n_following_manager.h"
#include "social/profile/friend_search_object.h"
#include "social/profile/ui_follow_n_following_cell.h"

namespace Trovi {
namespace {

const std::string kCell = PathManager::UI_POPUP_PATH + "UIFollowNFollowingCell/UIFollowNFollowingCell";

// A scene that places no manager of these gets one here, so that the popup never works on a null one.
template <class Manager>
Ref<Manager> SceneManager(const char* name) {
  if (const auto manager = Manager::Instance()) return manager;
  return SceneObject::Create(name)->AddComponent<Manager>();
}

}  // namespace

Ref<SearchManager> UIFriendSearchPopUp::Searches() { return SceneManager<SearchManager>("SearchManager"); }

void UIFriendSearchPopUp::Init() {
  Child<Button>("Back_Btn")->OnClick.Add([] { HidePopup<UIFriendSearchPopUp>(); });
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _cellViewHeight = RecyclingList::TemplateSize(kCell).y;
  _searchFiled = Object()->GetComponentInChildren<InputField>();
  _searchFiled->OnValueChanged.Add(this, &UIFriendSearchPopUp::SearchInput);
  Child<Button>("Search_Btn")->OnClick.Add(this, &UIFriendSearchPopUp::SearchClick);
}

void UIFriendSearchPopUp::Show() {
  UIPopupBase::Show();
  _curViewType = VIEW_TYPE::FOLLOWING_TYPE;
  _serachUserList.clear();
  _inputText.clear();
  // With the last keyword forgotten, the same word can be searched again after reopening;
  // SearchClick would otherwise take it for a repeat.
  _searchText.clear();
  // Set without notice, so that SearchInput does not run for a text nobody typed.
  _searchFiled->SetTextWithoutNotify("");
  const auto follows = SceneManager<FollowNFollowingManager>("FollowNFollowingManager");
  _followings = follows->GetDataInfo(FollowNFollowingManager::MY_FOLLOWING_TYPE).DataList;
  // An empty list may just not have been loaded yet, so it is asked for; the result comes in
  // through CompleteDownLoad. A list already held is shown without a request.
  if (_followings.empty()) follows->DownLoad(FollowNFollowingManager::MY_FOLLOWING_TYPE, 0);
  Child("Empty_Text")->SetActive(false);
  InitFollowList();
  const auto searches = Searches();
  searches->Init();
  // Ends the earlier subscriptions first, so a Show while already open does not join the callbacks
  // twice.
  _whileShown.End();
  _whileShown.Add(searches->CompleteCallBack, this, &UIFriendSearchPopUp::SearchComplete);
  _whileShown.Add(follows->CompleteCallBack, this, &UIFriendSearchPopUp::CompleteDownLoad);
}

// Row count, binding and the noted follow states must all go through here, since they share one
// index.
const std::vector<API::UserSmallData>& UIFriendSearchPopUp::ShownList() const {
  return _curViewType == VIEW_TYPE::SEARCH_TYPE ? _serachUserList : _followings;
}

// Notes each shown member's follow state by position, as the base CheckFollowChageState compares
// with. It has to run again when the view or its list changes, or position i would belong to
// another member.
void UIFriendSearchPopUp::InitFollowList() {
  _followList.clear();
  for (const API::UserSmallData& user : ShownList()) _followList.push_back(user.IsFollowing());
  Child<Text>("Count_Text")->SetPlainText(Format("{0} 명", ShownList().size()));
}

// Emptying the field brings the followings back at once, without a press of the search button.
void UIFriendSearchPopUp::SearchInput(const std::string& text) {
  _inputText = text;
  if (text.empty()) ChangeViewType(VIEW_TYPE::FOLLOWING_TYPE);
}

void UIFriendSearchPopUp::SearchClick() {
  if (_inputText.empty()) return ChangeViewType(VIEW_TYPE::FOLLOWING_TYPE);
  if (_inputText == _searchText) return;
  // Set before the search starts, because SearchComplete accepts only results that carry this
  // text.
  _searchText = _inputText;
  ChangeViewType(VIEW_TYPE::SEARCH_TYPE);
  _serachUserList.clear();
  const auto searches = Searches();
  searches->Init();
  searches->Search(SearchManager::SEARCH_TYPE::FRIEND_TYPE, _searchText);
}

void UIFriendSearchPopUp::ChangeViewType(VIEW_TYPE viewType) {
  if (_curViewType == viewType) return;
  _curViewType = viewType;
  InitFollowList();
  Reload();
  Child("Empty_Text")->SetActive(false);
}

void UIFriendSearchPopUp::SearchComplete(SearchManager::SEARCH_TYPE searchType,
                                         const SearchObjectBase::SearchParam& param) {
  // Drops a late result of an earlier keyword: with "kim" searched and then "lee", a result for
  // "kim" no longer matches.
  if (searchType != SearchManager::SEARCH_TYPE::FRIEND_TYPE || param.Text != _searchText) return;
  // A parameter of another type gives null here and counts as nothing found, the same as a missing
  // or empty user list.
  const auto* found = dynamic_cast<const FriendSearchObject::FriendSearchParam*>(&param);
  const bool none = !found || !found->Users || found->Users->empty();
  if (!none) _serachUserList.insert(_serachUserList.end(), found->Users->begin(), found->Users->end());
  if (none) Child("Empty_Text")->SetActive(true);
  InitFollowList();
  LoadPictures();
  // Results are appended, so the list keeps its place instead of jumping to the top as Reload
  // does.
  _scroller->ReloadKeepingPosition();
}

void UIFriendSearchPopUp::CompleteDownLoad(int dataType, uint64_t /*idx*/) {
  // The manager's callback passes a list type, and only the player's own followings matter here.
  if (dataType != FollowNFollowingManager::MY_FOLLOWING_TYPE) return;
  if (const auto follows = FollowNFollowingManager::Instance()) {
    _followings = follows->GetDataInfo(FollowNFollowingManager::MY_FOLLOWING_TYPE).DataList;
  }
  InitFollowList();
  Reload();
}

// The rows changed since the list was built are told everywhere at once.
void UIFriendSearchPopUp::CheckFollowChageState() {
  std::vector<API::UserSmallData> changed;
  const auto& shown = ShownList();
  for (size_t i = 0; i < shown.size() && i < _followList.size(); ++i) {
    // Only the end state counts: with true noted, a row unfollowed and followed again is true once
    // more and is not told, while one left unfollowed is.
    if (shown[i].IsFollowing() != _followList[i]) changed.push_back(shown[i]);
  }
  for (const API::UserSmallData& user : changed) {
    if (const auto follows = FollowNFollowingManager::Instance()) follows->ChangeMyFollowingState(user);
    if (const auto cache = VideoListDownLoadManager::Instance())
      cache->UserFollowChange(user.mb_no, user.IsFollowing());
    FollowStateChange(user.mb_no, user.IsFollowing());
  }
}

void UIFriendSearchPopUp::FollowStateChange(uint64_t userNo, bool follow) {
  if (follow) {
    _follow.RequestData().mb_no = userNo;
    _follow.Request();
  } else {
    _unfollow.RequestData().mb_no = userNo;
    _unfollow.Request();
  }
}

void UIFriendSearchPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  CheckFollowChageState();
  _whileShown.End();
}

// A found member can be among the followings too, so both lists are updated. The noted states in
// _followList stay untouched, since the difference from them is what marks the row as changed.
void UIFriendSearchPopUp::UpdateRecord(const API::UserSmallData& changed) {
  for (auto* list : {&_serachUserList, &_followings}) {
    for (API::UserSmallData& user : *list) {
      if (user.mb_no == changed.mb_no) user.is_following = changed.is_following;
    }
  }
}

void UIFriendSearchPopUp::LoadPictures() {
  for (const API::UserSmallData& user : ShownList()) {
    _pictures.Load(user.mb_profile_img_url, {this, &UIFriendSearchPopUp::PictureArrived});
  }
}

// Reaches only the rows now visible; a row bound later takes its picture from the shelf in
// GetCellView.
void UIFriendSearchPopUp::PictureArrived(const std::string& url, const TexturePtr& texture) {
  for (const auto& cell : _scroller->VisibleCells<UIFollowNFollowingCell>()) {
    if (cell->URL() == url) cell->SetProfile(texture);
  }
}

void UIFriendSearchPopUp::Reload() {
  LoadPictures();
  _scroller->Reload();
  _scroller->JumpTo(0);
}

int UIFriendSearchPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(ShownList().size()); }

float UIFriendSearchPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) { return _cellViewHeight; }

// The rows are the follow lists' own, bound with the member and picture so that they show who they are.
Ref<Component> UIFriendSearchPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIFollowNFollowingCell>(kCell);
  const API::UserSmallData& user = ShownList().at(static_cast<size_t>(dataIndex));
  // MySelf keeps the follow buttons pressable; the cell disables them for Other.
  cell->SetData(user, _pictures.Get(user.mb_profile_img_url), UIProfilePopUp::UserType::MySelf,
                {this, &UIFriendSearchPopUp::UpdateRecord});
  return cell;
}

}  // namespace Trovi
