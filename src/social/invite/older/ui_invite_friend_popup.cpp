#include "social/invite/older/ui_invite_friend_popup.h"

#include "core/overlay/progress_loading.h"
#include "core/player/player_info.h"
#include "core/popup/ui_notice_popup.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/string_util.h"
#include "core/view_list/quarno_view_list.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/scene/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "net/data_module/data_module.h"
#include "platform/addresses.h"
#include "platform/permissions.h"
#include "platform/text_messages.h"
#include "social/invite/older/ui_invite_message_popup.h"
#include "social/invite/older/ui_invite_search_popup.h"

namespace Quarno {

using namespace Trovi;
using platform::AddressBook;
using platform::Permissions;

namespace {

void ShowQuarnoNotice(std::string message, Action confirmed = nullptr) {
  ShowPopup<UINoticePopUp>({.Type = UINoticePopUp::BUTTON_TYPE::ONE_BUTTON_TYPE,
                            .Callbacks = {std::move(confirmed)},
                            .Message = std::move(message),
                            .NoticeType = UINoticePopUp::NoticeType::QUARNO});
}

ViewListRows ListRowsOf(const InviteFriendDataCommand::Rows& rows) { return {rows.begin(), rows.end()}; }

}  // namespace

Ref<UIInviteFriendPopup> UIInviteFriendPopup::GetInstance() {
  return BuildOlderPage<UIInviteFriendPopup>("prefab_inviteFriendPopup", "obj_inviteFriendPopup",
                                             POPUP_PROP::IN_POPUP_CANVAS);
}

void UIInviteFriendPopup::Init() {
  label_invitedFriendCnt = Child<Text>("label_invitedFriendCnt");
  label_inviteFriendPoint = Child<Text>("label_inviteFriendPoint");
  label_emptyResult = Child("label_emptyResult");
  // No popup camera is set for the list: the desktop draws every canvas in its one window.
  list_invites = Child<QuarnoViewListUGUI>("list_invites");
  _b_includePhoto = Object()->Get("b_includePhoto").AsBool(true);
  f_startAlphaTweenTime = Object()->Get("f_startAlphaTweenTime").AsFloat(1);
  for (const char* name : {"tran_inviteInfoArea", "tran_searchInviteArea", "label_inviteGuide"}) {
    if (const Ref<SceneObject> group = Object()->Find(name)) {
      a_initAlphaAniData.emplace_back(group, ImageUtil::GetUGUIGraphicAlphainfo(group));
    }
  }
  label_emptyResult->SetActive(false);
  dataCommand = std::make_unique<InviteFriendDataCommand>(
      LOAD_DATA_API::INVITE_FRIEND_DATA, DataCommand::Params{},
      InviteFriendDataCommand::Complete{this, &UIInviteFriendPopup::OnCompleteDataLoader},
      InviteFriendDataCommand::Complete{this, &UIInviteFriendPopup::OnCompleteNativeParsingContact});
  dataCommand_sendPhone = std::make_unique<InviteFriendSendPhoneNumCommand>(
      LOAD_DATA_API::INVITE_FRIEND_BY_PHONENUMBER, DataCommand::Params{},
      Callback<void(bool)>{this, &UIInviteFriendPopup::OnCompleteSendPhoneDataLoader});
  dataCommand->AssignLimitCnt(200);
}

// The back button closes the page as the back key does: left unbound, the page's own back arrow would do nothing.
void UIInviteFriendPopup::Start() {
  Child<Button>("btn_refreshAddressbook")->OnClick.Add(this, &UIInviteFriendPopup::RefreshAddressBook);
  Child<Button>("btn_searchFriend")->OnClick.Add(this, &UIInviteFriendPopup::FindAddressBook);
  Child<Button>("btn_back")->OnClick.Add(this, [this] { LaunchPanel(false); });
  if (const auto confirm = UIInviteMessasgePopup::GetInstance()) {
    confirm->onClickOK.Add(this, &UIInviteFriendPopup::OnInviteFriendMsgPopupOK);
  }
  list_invites->AddEventListener(QuarnoViewListUGUI::S_LIST_PRE_LIMITED_FLIKING_EVENT, this,
                                 &UIInviteFriendPopup::OnFliickingPreLimited);
}

void UIInviteFriendPopup::LaunchPanel(bool b_show) {
  UIPopupBase::LaunchPanel(b_show);
  if (!b_show) return;
  RaiseInPopupLayer();
  ChkPermission();
}

// Both permissions are asked in one go, and the page goes on once, when every answer is in: only both granted let it.
// Going on at each answer would set the stage twice when both are granted, asking for the list and the contacts twice,
// and set it beside the refusal notice when one is refused.
void UIInviteFriendPopup::ChkPermission() {
  const std::string_view names[] = {Permissions::kContacts, Permissions::kPhoneState};
  _dontAskAgain = false;
  try {
    Permissions& permissions = Use<Permissions>();
    if (permissions.IsGranted(names[0]) && permissions.IsGranted(names[1])) return AfterPermission(true, false);
    _permissionAnswersLeft = std::ssize(names);
    _allGranted = true;
    for (const std::string_view name : names) {
      permissions.Request(name, {this, [this](Permissions::Answer answer) {
                                   _allGranted = _allGranted && answer == Permissions::Answer::Granted;
                                   _dontAskAgain = _dontAskAgain || answer == Permissions::Answer::DontAskAgain;
                                   if (--_permissionAnswersLeft == 0) AfterPermission(_allGranted, _dontAskAgain);
                                 }});
    }
  } catch (const std::exception& error) {
    Log::Error(std::string("::Exception UIInviteFriendPopup>ChkPermission ") + error.what());
    _permissionAnswersLeft = 0;
    AfterPermission(false, _dontAskAgain);
  }
}

void UIInviteFriendPopup::AfterPermission(bool grantPermission, bool dontAskAgain) {
  Log::Info(Format("ChkPermission grantPermission:{0}  dontAskAgain:{1}", grantPermission, dontAskAgain));
  if (grantPermission) return SetStage();
  // Hidden first: hiding closes the top entry of the back-key stack, which would otherwise be the notice.
  LaunchPanel(false);
  ShowQuarnoNotice(kPermissionNeeded, Action::Unowned([] { Use<Permissions>().OpenSettings(); }));
}

void UIInviteFriendPopup::SetStage() {
  SetLabels(0, 0);
  if (list_invites->_b_initFlag()) list_invites->DataProvider(ViewListRows{}, "", 0, true);
  StartRoutine(LoadAfterDelay());
  FadeIn();
}

// The info area, the search area and the guide come in one after the other.
void UIInviteFriendPopup::FadeIn() {
  float delay = 0.2f;
  for (const auto& [group, graphics] : a_initAlphaAniData) {
    ImageUtil::TweenUGUIGraphicAlpha(group, true, graphics, f_startAlphaTweenTime, delay);
    delay += 0.3f;
  }
}

Routine UIInviteFriendPopup::LoadAfterDelay() {
  co_await Seconds(0.3);
  if (list_invites->_b_initFlag()) {
    list_invites->MeasureListSize();
  } else {
    list_invites->Init("inviteFriends");
  }
  listLoadType = LIST_LOAD_TYPE::INIT;
  LoadList();
  if (!b_receiveNativeContactList) ReadContacts();
}

void UIInviteFriendPopup::LoadList() {
  label_emptyResult->SetActive(false);
  if (const auto loading = ProgressLoading::GetInstance()) loading->ShowProgress(kLoadingMessage, false, true);
  // A reload that fails or cannot be read lets the list move again.
  SNSDataLoader::GetInstance().LoadData(*dataCommand, {this, [this] {
                                                         if (const auto loading = ProgressLoading::GetInstance())
                                                           loading->HideProgress();
                                                         list_invites->Active(true);
                                                       }});
}

// The phone's contacts are read whenever the page sets its stage without them, and after the refresh button.
void UIInviteFriendPopup::ReadContacts() {
  if (const auto loading = ProgressLoading::GetInstance()) loading->ShowProgress(kLoadingMessage, false, true);
  Use<AddressBook>().ReadAll({this, &UIInviteFriendPopup::OnCompleteNativeContact});
}

void UIInviteFriendPopup::SetLabels(int32_t invitedCount, int32_t points) {
  label_invitedFriendCnt->SetText(Format("초대한 친구 {0:#,0}명", invitedCount));
  label_inviteFriendPoint->SetText(Format("{0:#,0}", points));
}

void UIInviteFriendPopup::OnCompleteDataLoader(bool success, const std::string& error) {
  if (const auto loading = ProgressLoading::GetInstance()) loading->HideProgress();
  if (!success) {
    list_invites->Active(true);
    return ShowQuarnoNotice(error);
  }
  const auto& data = dataCommand->inviteInfoData;
  SetLabels(data.i_invitedFriendCnt, data.i_invitedEarnRewardPoint);
  if (b_receiveNativeContactList) return AfterCompleteNativeContact();
  // No contact rows, so none are put in: a list that a pull stopped would otherwise stay stopped.
  list_invites->Active(true);
}

void UIInviteFriendPopup::OnCompleteNativeContact(AddressBook::Authorization status,
                                                  const std::vector<AddressBook::Entry>& contacts) {
  if (const auto loading = ProgressLoading::GetInstance()) loading->HideProgress();
  Log::Info(Format("OnCompleteNativeContact :{0}",
                   status == AddressBook::Authorization::Authorized ? "Authorized" : "Denied"));
  if (status != AddressBook::Authorization::Authorized) return;
  a_nativeContactList.clear();
  for (const AddressBook::Entry& contact : contacts) {
    a_nativeContactList.push_back(std::make_shared<NativeContactInfo>(contact));
  }
  AfterCompleteNativeContact();
}

void UIInviteFriendPopup::AfterCompleteNativeContact() {
  b_receiveNativeContactList = true;
  dataCommand->ParsingContactList(a_nativeContactList);
}

void UIInviteFriendPopup::OnCompleteNativeParsingContact(bool success, const std::string& error) {
  Log::Info(Format("OnCompleteNativeParsingContact :{0}  errMsg:{1}", success, error));
  if (!success) return ShowQuarnoNotice(error);
  PutRows();
  const bool empty = list_invites->RowCount() == 0;
  label_emptyResult->SetActive(empty);
  if (empty) {
    label_emptyResult->SetOpacity(0);
    Tween::Fade(label_emptyResult, 1, 0.5).SetEase(Ease::InOutSine);
  }
  const auto& data = dataCommand->inviteInfoData;
  SetLabels(data.i_invitedFriendCnt, data.i_invitedEarnRewardPoint);
}

void UIInviteFriendPopup::PutRows() {
  list_invites->Active(true);
  const auto& rows = dataCommand->inviteInfoData.a_nativeContactInfo;
  const float cuePoint = list_invites->GetMoveCuePoint();
  switch (listLoadType) {
    case LIST_LOAD_TYPE::INIT:
      list_invites->DataProvider(ListRowsOf(rows), "inviteFriends", 0, false);
      list_invites->StartInitSlideMotion(0);
      break;
    case LIST_LOAD_TYPE::APPEND: {
      ViewListRows all = list_invites->GetDataAry().value_or(ViewListRows{});
      all.insert(all.end(), rows.begin(), rows.end());
      list_invites->DataProvider(std::move(all), "inviteFriends", cuePoint, false);
      break;
    }
    case LIST_LOAD_TYPE::AFTER_INVITE:
    case LIST_LOAD_TYPE::AFTER_EARN_REWARD:
      list_invites->DataProvider(list_invites->GetDataAry(), "inviteFriends", cuePoint, true);
      break;
    case LIST_LOAD_TYPE::RELOAD:
      list_invites->DataProvider(ListRowsOf(rows), "inviteFriends", cuePoint, true);
      break;
  }
}

void UIInviteFriendPopup::OnFliickingPreLimited(const CustomEvent& /*event*/) {
  listLoadType = LIST_LOAD_TYPE::RELOAD;
  list_invites->Active(false);
  LoadList();
}

void UIInviteFriendPopup::RefreshAddressBook() {
  b_receiveNativeContactList = false;
  listLoadType = LIST_LOAD_TYPE::INIT;
  LoadList();
  ReadContacts();
}

void UIInviteFriendPopup::FindAddressBook() {
  const auto search = UIInviteSearchPopup::GetInstance();
  if (!search) return;
  search->a_listData = a_nativeContactList;
  search->LaunchPanel(true);
}

// The number is kept as it was confirmed: read from the confirmation when the reply comes, a confirmation opened for
// another row meanwhile would have the text sent to that row's number.
void UIInviteFriendPopup::OnInviteFriendMsgPopupOK(Ref<UIInviteMessasgePopup> popup) {
  s_invitingNumber = popup->_s_targetPhoneNumber();
  dataCommand_sendPhone->DataProvider(s_invitingNumber);
  SNSDataLoader::GetInstance().LoadData(*dataCommand_sendPhone);
}

// The composer gets the number as digits and the server's text percent-encoded, so neither can change the recipients
// or cut the message.
void UIInviteFriendPopup::OnCompleteSendPhoneDataLoader(bool success) {
  if (!success) return;
  listLoadType = LIST_LOAD_TYPE::AFTER_INVITE;
  Log::Info("SendSMS_openURL :" + s_invitingNumber);
  platform::OpenURL(platform::SmsAddress(s_invitingNumber, dataCommand_sendPhone->inviteSendData.s_sendContent));
  dataCommand->UpdateInviteInfo(s_invitingNumber);
  PutRows();
}

void UIInviteFriendPopup::EarnRewardAsInvite(int32_t i_idx) {
  Form form;
  form.Set("idx", std::to_string(i_idx));
  DataModule::GetInstance()->LoadData_new(LOAD_DATA_API::INVITE_FRIEND_REWARD_POINT, std::move(form),
                                          {this,
                                           [this, i_idx](bool success, const Json& answer, const std::string&) {
                                             if (success) RewardEarned(i_idx, answer);
                                           }},
                                          {.showLabel = true});
}

// The balance changes only to a value that this reply carried: a reply without one would otherwise zero it.
void UIInviteFriendPopup::RewardEarned(int32_t i_idx, const Json& reply) {
  listLoadType = LIST_LOAD_TYPE::AFTER_EARN_REWARD;
  auto& data = dataCommand->inviteInfoData;
  data.ParsingRewardInfo(i_idx, reply);
  SetLabels(data.i_invitedFriendCnt, data.i_invitedEarnRewardPoint);
  PutRows();
  if (data.ul_accHaveLeafletPoint) PlayerInfo::GetInstnace()->SetHaveLeafletPoint(*data.ul_accHaveLeafletPoint);
  ShowQuarnoNotice(data.s_earnMsg);
}

}  // namespace Quarno
