#include "social/pages/friend_search_popup.h"

#include "core/popup/notices.h"
#include "core/util/utils.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/enum_name.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "feed/spread/spread_video_record.h"
#include "net/data_module/data_module.h"
#include "net/images/quarno_image_loader.h"
#include "social/invite/doors.h"
#include "social/invite/friend_page/ui_friend_info_popup.h"
#include "social/pages/older_page.h"

namespace Trovi {
namespace {

using POPUP_TYPE = FriendSearchDataCommand::POPUP_TYPE;

const char* RowsKey(POPUP_TYPE type) {
  switch (type) {
    case POPUP_TYPE::FRIEND_SEARCH:
      return "users";
    case POPUP_TYPE::FOLLOWER_ME:
    case POPUP_TYPE::FOLLOWER_OTHER:
      return "followers";
    case POPUP_TYPE::FOLLOWING_ME:
    case POPUP_TYPE::FOLLOWING_OTHER:
      return "followings";
  }
  return "";
}

struct TypeLook {
  const char* title;
  bool searches;
  LOAD_DATA_API api;
};

TypeLook LookOf(POPUP_TYPE type) {
  switch (type) {
    case POPUP_TYPE::FRIEND_SEARCH:
      return {"친구찾기", true, LOAD_DATA_API::FRIEND_SEARCH};
    case POPUP_TYPE::FOLLOWER_ME:
      return {"팔로워", false, LOAD_DATA_API::MY_FOLLOW_LIST};
    case POPUP_TYPE::FOLLOWING_ME:
      return {"팔로잉", false, LOAD_DATA_API::MY_FOLLOWING_LIST};
    case POPUP_TYPE::FOLLOWER_OTHER:
      return {"팔로워", false, LOAD_DATA_API::OTHER_FOLLOW_LIST};
    case POPUP_TYPE::FOLLOWING_OTHER:
      return {"팔로잉", false, LOAD_DATA_API::OTHER_FOLLOWING_LIST};
  }
  return {"친구찾기", true, LOAD_DATA_API::FRIEND_SEARCH};
}

ViewListRows RowsOf(const std::vector<std::shared_ptr<FriendSearchDataCommand::FollowerInfo>>& rows) {
  return {rows.begin(), rows.end()};
}

}  // namespace

FriendSearchDataCommand::FriendSearchDataCommand(LOAD_DATA_API api, Params form, Callback<void(bool)> complete)
    : DataCommand(api, std::move(form)), cb_complete(std::move(complete)) {
  a_param.try_emplace("mb_no", "");
  a_param.try_emplace("end_cursor", "");
}

void FriendSearchDataCommand::AssignLimitCnt(int i_limit) {
  i_limitCnt = i_limit;
  a_param["limit"] = std::to_string(i_limit);
}

void FriendSearchDataCommand::AssignDataProp(LOAD_DATA_API api, POPUP_TYPE type, const std::string& mbNo) {
  dataAPI = api;
  popupType = type;
  s_mbNO = mbNo;
  a_param["mb_no"] = mbNo;
}

void FriendSearchDataCommand::AssignHashtag(const std::string& s_hashTag) {
  a_param["keyword"] = s_hashTag;
  a_param["end_cursor"] = "";
}

void FriendSearchDataCommand::Execute(const Json& jData) {
  try {
    if (!followerInfoData) followerInfoData.emplace();
    followerInfoData->a_followerInfo.clear();
    for (const Json& member : jData[RowsKey(popupType)].Items()) {
      auto row = std::make_shared<FollowerInfo>();
      row->i_mbNo = IntegerOf(member["mb_no"]);
      row->s_id = member["mb_id"].AsString();
      row->s_nick = member["mb_nick"].AsString();
      row->s_profileURL = member["mb_profile_img_url"].AsString();
      // Exactly "true", unlike the video lists.
      row->b_following = member["is_following"].AsString() == "true";
      followerInfoData->a_followerInfo.push_back(std::move(row));
    }
    LastPageInfo& page = followerInfoData->lastPageInfo;
    if (jData.Has("page_info")) {
      page.b_nextPage = jData["page_info"]["next_page"].AsString() == "true";
      page.s_endCursor = jData["page_info"]["end_cursor"].AsString();
    } else {
      page.b_nextPage = false;
    }
    // Sent back as it came.
    a_param["end_cursor"] = page.s_endCursor;
  } catch (const std::exception& error) {
    Log::Info(std::string("::FriendSearchDataCommand Exception :") + error.what());
    cb_complete(false);
    return;
  }
  cb_complete(true);
}

Ref<UIFriendSearchPopup> UIFriendSearchPopup::GetInstance() {
  return Quarno::BuildOlderPage<UIFriendSearchPopup>("prefab_friendSearchPopup", "obj_friendSearchPopup",
                                                     POPUP_PROP::IN_POPUP_CANVAS);
}

void UIFriendSearchPopup::Init() {
  list_searchResult = Object()->Find<QuarnoViewListUGUI>("list_searchResult");
  label_findFriendCount = Object()->Find<Text>("label_findFriendCount");
  label_emptyResult = Object()->Find("label_emptyResult");
  rect_searchArea = Object()->Find("rect_searchArea");
  btn_inviteFriendPopup = Object()->Find("btn_inviteFriendPopup");
  input_hashTag = Object()->Find<InputField>("input_hashTag");
  dataCommand = std::make_unique<FriendSearchDataCommand>(LOAD_DATA_API::MY_FOLLOWING_LIST, DataCommand::Params{},
                                                          Callback<void(bool)>{this, &UIFriendSearchPopup::OnComplete});
  dataCommand->AssignLimitCnt(40);
  if (label_emptyResult) label_emptyResult->SetActive(false);
  // The list takes no camera: the engine's canvases turn a touch into the list's own points without one.
}

void UIFriendSearchPopup::Start() {
  Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  list_searchResult->AddEventListener(QuarnoViewListUGUI::S_CLICKED_ITEM_EVENT, this,
                                      &UIFriendSearchPopup::OnClickItem);
  list_searchResult->AddEventListener(QuarnoViewListUGUI::S_LIST_NEXT_LIMITED_FLIKING_EVENT, this,
                                      &UIFriendSearchPopup::OnNextPage);
  Child<Button>("btn_searchTag")->OnClick.Add(this, &UIFriendSearchPopup::Search);
  input_hashTag->OnEndEdit.Add(this, &UIFriendSearchPopup::Search);
  Child<Button>("btn_inviteFriendPopup")->OnClick.Add(this, [] { OpenInvitationPage(); });
}

void UIFriendSearchPopup::ChangePopupType(POPUP_TYPE type, std::string mbNo) {
  Log::Debug(Format("ChangePopupType :{0}", EnumName(type)));
  popupType = type;
  s_mbNO = std::move(mbNo);
}

void UIFriendSearchPopup::LaunchPanel(bool b_show) {
  Quarno::UIPopupBase::LaunchPanel(b_show);
  if (!b_show) return;
  RaiseInPopupLayer();
  SetStage();
}

void UIFriendSearchPopup::SetStage() {
  s_searchKeyward.clear();
  input_hashTag->SetTextWithoutNotify("");
  Utils::SetFocusInputField(input_hashTag);
  FadeInField();
  const TypeLook look = LookOf(popupType);
  Object()->Set("title", look.title);
  // The list's top follows the search area in the template's column, so it rises by itself when the area hides;
  // fixed offsets would hold for one screen size only.
  if (rect_searchArea) rect_searchArea->SetActive(look.searches);
  if (btn_inviteFriendPopup) btn_inviteFriendPopup->SetActive(look.searches);
  dataCommand->AssignDataProp(look.api, popupType, s_mbNO);
  // A list that has not set itself up yet gets a moment to do so.
  if (list_searchResult->_b_initFlag()) {
    a_rows.clear();
    list_searchResult->DataProvider(ViewListRows{}, "", 0);
    StartLoading();
  } else {
    After(0.1, {this, &UIFriendSearchPopup::StartLoading});
  }
}

void UIFriendSearchPopup::FadeInField() {
  static constexpr double kFadeSeconds = 0.65;
  const Ref<SceneObject> field = input_hashTag->Object();
  field->SetOpacity(0);
  Tween::Run(this, kFadeSeconds, {field, [field](float t) { field->SetOpacity(t); }}).SetEase(Ease::InOutSine);
}

void UIFriendSearchPopup::StartLoading() {
  // A search typed in the meantime stands, with the rows it brought.
  if (!s_searchKeyward.empty()) return;
  if (!list_searchResult->_b_initFlag()) {
    a_rows.clear();
    list_searchResult->DataProvider(ViewListRows{}, "", 0);
  }
  list_searchResult->MeasureListSize();
  listLoadAppendType = LIST_LOAD_APPEND_TYPE::INIT;
  LoadList("");
}

void UIFriendSearchPopup::LoadList(const std::string& keyword) {
  s_searchKeyward = keyword;
  if (popupType == POPUP_TYPE::FRIEND_SEARCH && keyword.empty()) return;
  if (listLoadAppendType == LIST_LOAD_APPEND_TYPE::INIT) dataCommand->AssignHashtag(keyword);
  SNSDataLoader::GetInstance().LoadData(*dataCommand);
}

void UIFriendSearchPopup::Search() {
  const std::string keyword = Trim(input_hashTag->Text());
  if (popupType != POPUP_TYPE::FRIEND_SEARCH || !keyword.empty()) {
    listLoadAppendType = LIST_LOAD_APPEND_TYPE::INIT;
    LoadList(keyword);
    return;
  }
  // The empty look and the count wait for a reply.
  if (listLoadAppendType == LIST_LOAD_APPEND_TYPE::INIT) {
    a_rows.clear();
    FeedRows(0);
  }
}

void UIFriendSearchPopup::SearchFor(const std::string& keyword) {
  input_hashTag->SetTextWithoutNotify(keyword);
  Search();
}

Ref<UIFriendSearchPopup> OpenFriendSearch(const std::string& keyword) {
  const auto popup = UIFriendSearchPopup::GetInstance();
  if (!popup) return nullptr;
  popup->ChangePopupType(UIFriendSearchPopup::POPUP_TYPE::FRIEND_SEARCH, "");
  popup->LaunchPanel(true);
  if (!keyword.empty()) popup->SearchFor(keyword);
  return popup;
}

void UIFriendSearchPopup::OnNextPage() {
  const auto& info = dataCommand->followerInfoData;
  if (!info || !info->lastPageInfo.b_nextPage) return;
  listLoadAppendType = LIST_LOAD_APPEND_TYPE::APPEND;
  LoadList(s_searchKeyward);
}

void UIFriendSearchPopup::OnComplete(bool success) {
  if (!success) return;
  const auto& page = dataCommand->followerInfoData->a_followerInfo;
  if (listLoadAppendType == LIST_LOAD_APPEND_TYPE::APPEND) {
    a_rows.insert(a_rows.end(), page.begin(), page.end());
    ShowRows(list_searchResult->GetMoveCuePoint());
  } else {
    a_rows = page;
    ShowRows(0);
    list_searchResult->StartInitSlideMotion();
  }
}

void UIFriendSearchPopup::FeedRows(float cuePoint) {
  list_searchResult->Active(true);
  list_searchResult->DataProvider(RowsOf(a_rows), "", cuePoint, true);
}

void UIFriendSearchPopup::ShowRows(float cuePoint) {
  FeedRows(cuePoint);
  const int count = static_cast<int>(a_rows.size());
  if (label_emptyResult) label_emptyResult->SetActive(count == 0);
  if (label_findFriendCount) label_findFriendCount->SetText(Format("{0}명", count));
}

void UIFriendSearchPopup::OnClickItem(const QuarnoViewListClickItemEvent& event) {
  const int row = event.i_clickedItemLoadIndex;
  if (row < 0 || row >= static_cast<int>(a_rows.size())) return;
  LaunchPanel(false);
  if (const auto page = UIFriendInfoPopup::GetInstance()) {
    page->DataProvider_mbNo(std::to_string(a_rows[static_cast<size_t>(row)]->i_mbNo));
    page->LaunchPanel(true);
  }
}

bool UIFriendSearchPopupListItem::Init() {
  if (!QuarnoViewListItemUGUI::Init()) return false;
  img_profile = Object()->Find<QuarnoImageLoader>("img_profile");
  label_nick = Object()->Find<Text>("label_nick");
  img_followIcon = Object()->Find("img_followIcon");
  label_follow = Object()->Find<Text>("label_follow");
  btn_changeFollowState = Object()->Find<Button>("btn_changeFollowState");
  if (btn_changeFollowState) btn_changeFollowState->OnClick.Add(this, &UIFriendSearchPopupListItem::ChangeFollowState);
  return true;
}

bool UIFriendSearchPopupListItem::ItemClickHandler(bool b_isPressed) {
  if (Quarno::PointerIsOn(btn_changeFollowState ? btn_changeFollowState->Object() : nullptr)) return false;
  return QuarnoViewListItemUGUI::ItemClickHandler(b_isPressed);
}

bool UIFriendSearchPopupListItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  const auto& rows = _viewList()->GetDataAry();
  data = std::dynamic_pointer_cast<FriendSearchDataCommand::FollowerInfo>(rows->at(static_cast<size_t>(i_loadIndex)));
  if (!data) return false;
  if (label_nick) label_nick->SetPlainText(data->s_nick);
  if (img_profile) img_profile->StartLoadThumbnail(data->s_profileURL);
  ShowFollowState();
  return true;
}

void UIFriendSearchPopupListItem::ShowFollowState() {
  if (!data) return;
  if (img_followIcon) img_followIcon->Set("name", data->b_following ? "how_to_reg" : "person_add");
  if (label_follow) label_follow->SetText(data->b_following ? "팔로잉" : "팔로워");
}

// The row's own record takes the answer, so a cell that shows another member by then is not changed.
void UIFriendSearchPopupListItem::ChangeFollowState() {
  if (!data) return;
  const auto row = data;
  const LOAD_DATA_API code = row->b_following ? LOAD_DATA_API::UN_FOLLOW : LOAD_DATA_API::FOLLOW;
  DataModule::GetInstance()->LoadData_new(code, {{"mb_no", row->i_mbNo}},
                                          {this,
                                           [this, row, code](bool success, const Json&, const std::string&) {
                                             if (!success) return;
                                             row->b_following = code != LOAD_DATA_API::UN_FOLLOW;
                                             if (data == row) ShowFollowState();
                                           }},
                                          {.showLabel = true});
}

}  // namespace Trovi
