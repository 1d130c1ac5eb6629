#include "social/invite/ui_invite_friend_popup.h"

#include "api/invitation.h"
#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "platform/android_bridge.h"
#include "social/invite/invitation_status.h"
#include "social/invite/ui_invite_friend_cell.h"

namespace Trovi {

using platform::Permissions;

namespace {

const std::string kInviteCell = PathManager::UI_POPUP_PATH + "UIInviteFriendPopUp/UIInviteFriendCell";
constexpr char kPermissionNeeded[] = "권한 설정을 하셔야 친구 초대가 가능합니다.";
constexpr char kContactsFailed[] = "연락처 불러오기 실패\n(앱 권한 설정을 확인 바랍니다)";

// How far an invitation has come, so that of two entries for one number the further one shows.
int Progress(const UIInviteFriendPopUp::InvitationList& entry) {
  const std::optional<InvitationState> state = ReadInvitationStatus(entry.invitation_status);
  return state ? static_cast<int>(*state) : -1;
}

}  // namespace

// The plugin's object lives in the main scene; a screen opened elsewhere brings its own, or its contacts request
// would meet no plugin and leave the list behind its overlay.
Ref<PluginManager> ContactsPlugin() {
  if (!PluginManager::Instance()) {
    SceneObject::Create(std::string(platform::AndroidBridge::kPluginObject))->AddComponent<PluginManager>();
  }
  return PluginManager::Instance();
}

void UIInviteFriendPopUp::Init() {
  _scroller = Child<RecyclingList>("ScrollView");
  _invitationCount = Child<Text>("InvitationCount_Text");
  _invitationPoint = Child<Text>("InvitationPoint_Text");
  Child<Button>("Close_Btn")->OnClick.Add(this, &UIInviteFriendPopUp::CloseClick);
  const Ref<SceneObject> block = Child("Block_Object");
  const Ref<SceneObject> error = Child("PermissionError_Text");
  _states.Set(STATE::PERMMISION_STATE, std::make_unique<PermissionState>(*this, block, error));
  _states.Set(STATE::NORMAL_STATE, std::make_unique<NormalState>(*this, _scroller, block, error));
}

// The list request goes out before the permission is known; its reply is taken in whichever state is current.
void UIInviteFriendPopUp::Show() {
  UIPopupBase::Show();
  RequestGetInvitationList();
  ChangeState(STATE::PERMMISION_STATE);
}

void UIInviteFriendPopUp::OnEnable() {
  UIPopupBase::OnEnable();
  _states.Enable();
}

void UIInviteFriendPopUp::RequestGetInvitationList() {
  auto& api = GetApi<API::GetInvitationList>();
  api.CompleteMsg = {this, &UIInviteFriendPopUp::CompleteSetInvitationReward};
  api.Request();
}

void UIInviteFriendPopUp::CompleteSetInvitationReward(const API::GetInvitationListResponse& reply) {
  _invitationListDic->clear();
  _invitationCount->SetText(Format(INVITATION_MESSAGE, reply.invitation_count));
  _invitationPoint->SetText(std::to_string(reply.invitation_reward_point));
  SetInvitationList(reply);
}

// Both sides are reduced to their digits: keyed by one dashed form, a contact that the phone writes without dashes or
// with spaces would show as never invited, and be invited again. A number that comes twice keeps the entry that has
// come furthest.
void UIInviteFriendPopUp::SetInvitationList(const API::GetInvitationListResponse& reply) {
  for (const InvitationList& entry : reply.invitation_list) {
    const std::string digits = StringUtil::GetExtractDigit(entry.invitation_tel_number);
    if (digits.empty()) continue;
    const auto [found, added] = _invitationListDic->try_emplace(digits, entry);
    if (!added && Progress(entry) > Progress(found->second)) found->second = entry;
  }
}

const UIInviteFriendPopUp::InvitationList* UIInviteFriendPopUp::InvitationOf(const std::string& phone) const {
  const auto found = _invitationListDic->find(StringUtil::GetExtractDigit(phone));
  return found == _invitationListDic->end() ? nullptr : &found->second;
}

void UIInviteFriendPopUp::CloseClick() {
  if (const auto manager = UIPopupManager::Instance()) manager->Hide(this, false);
}

UIInviteFriendPopUp::PermissionState::PermissionState(UIInviteFriendPopUp& parent, Ref<SceneObject> blockObject,
                                                      Ref<SceneObject> permissionErrorText)
    : StateBase(parent, blockObject, std::move(permissionErrorText)), ContactsPermissionWait(&parent, blockObject) {}

// Granted at once, the list follows; granted when asked, the popup goes on as it was told.
void UIInviteFriendPopUp::PermissionState::Granted(bool asked) {
  if (!asked) return _parent->ChangeState(STATE::NORMAL_STATE);
  _permissionErrorText->SetActive(false);
  _parent->ChangeState(_nextState);
}

// The popup stays in this state; only showing it again asks again.
void UIInviteFriendPopUp::PermissionState::Refused() {
  ShowNoticeOnTop(kPermissionNeeded, Action::Unowned([] { Use<Permissions>().OpenSettings(); }));
  _permissionErrorText->SetActive(true);
}

UIInviteFriendPopUp::NormalState::NormalState(UIInviteFriendPopUp& parent, Ref<RecyclingList> scroller,
                                              Ref<SceneObject> blockObject, Ref<SceneObject> permissionErrorText)
    : StateBase(parent, std::move(blockObject), std::move(permissionErrorText)), _scroller(std::move(scroller)) {
  _scroller->SetSource(this);
  _cellViewHeight = RecyclingList::TemplateSize(kInviteCell).y;
}

void UIInviteFriendPopUp::NormalState::Enter() {
  _permissionErrorText->SetActive(false);
  _blockObject->SetActive(true);
  _userPhoneNumberInfoList.reset();
  // The block overlay's spinner is the wait's look: the list shows neither a second spinner beneath it nor an empty
  // look left from an earlier answer.
  _scroller->ShowLooks({});
  Reload();
  const Ref<PluginManager> plugin = ContactsPlugin();
  plugin->PhoneNumberInfoResponseMsg = {this, &NormalState::PhoneNumberInfoResponse};
  plugin->RequestPhoneNumberInfo();
}

void UIInviteFriendPopUp::NormalState::PhoneNumberInfoResponse(
    const std::vector<PluginManager::UserPhoneNumberInfo>* list) {
  if (const auto plugin = PluginManager::Instance()) plugin->PhoneNumberInfoResponseMsg = nullptr;
  if (!list) ShowNotice(kContactsFailed);
  _userPhoneNumberInfoList = list ? std::make_optional(*list) : std::nullopt;
  _blockObject->SetActive(false);
  // With no contacts to show, the list says so rather than stand as a blank box.
  _scroller->ShowLooks({.empty = GetNumberOfCells(*_scroller) == 0});
  Reload();
}

void UIInviteFriendPopUp::NormalState::Reload() {
  _scroller->Reload();
  _scroller->JumpTo(0);
}

int UIInviteFriendPopUp::NormalState::GetNumberOfCells(RecyclingList& /*list*/) {
  return _userPhoneNumberInfoList ? static_cast<int>(_userPhoneNumberInfoList->size()) : 0;
}

float UIInviteFriendPopUp::NormalState::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
  return _cellViewHeight;
}

Ref<Component> UIInviteFriendPopUp::NormalState::GetCellView(RecyclingList& list, int dataIndex) {
  const PluginManager::UserPhoneNumberInfo& contact = _userPhoneNumberInfoList->at(static_cast<size_t>(dataIndex));
  const auto cell = list.TakeCell<UIInviteFriendCell>(kInviteCell);
  cell->SetData(contact.Thumnail, contact.FullName, contact.Phone, _parent->InvitationOf(contact.Phone), *_parent);
  return cell;
}

}  // namespace Trovi
