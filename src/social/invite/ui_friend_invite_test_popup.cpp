#include "social/invite/ui_friend_invite_test_popup.h"

#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
#include "engine/base/text.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "social/invite/ui_invite_friend_popup.h"

namespace Trovi {

using platform::Permissions;

namespace {

const std::string kCell = PathManager::UI_POPUP_PATH + "UIFriendInviteTestPopUp/UIFriendInviteTestCell";
constexpr char kPermissionNeeded[] = "권한 설정을 하셔야 친구 초대가 가능합니다.";

}  // namespace

void UIFriendInviteTestPopUp::Init() {
  _scroller = Child<RecyclingList>("ScrollView");
  _scroller->SetSource(this);
  _blockObject = Child("Block_Object");
  Child<Button>("Close_Btn")->OnClick.Add(this, [this] {
    if (const auto manager = UIPopupManager::Instance()) manager->Hide(this, false);
  });
}

void UIFriendInviteTestPopUp::Show() {
  UIPopupBase::Show();
  ChangeState(STATE::PERMMISION_STATE);
}

// A contacts answer after the popup closed must not reach it.
void UIFriendInviteTestPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  StopListening();
  _state = STATE::MAX_STATE;
}

void UIFriendInviteTestPopUp::ChangeState(STATE state) {
  _state = state;
  if (state == STATE::PERMMISION_STATE) CheckPermission();
  if (state == STATE::NORMAL_STATE) LoadContacts();
}

void UIFriendInviteTestPopUp::CheckPermission() {
  _blockObject->SetActive(true);
  if (Use<Permissions>().IsGranted(Permissions::kContacts)) return ChangeState(STATE::NORMAL_STATE);
  Use<Permissions>().Request(Permissions::kContacts, {this, &UIFriendInviteTestPopUp::Answered});
}

// Refused, the popup stays where it is; only showing it again asks again.
void UIFriendInviteTestPopUp::Answered(Permissions::Answer answer) {
  _blockObject->SetActive(false);
  if (_state != STATE::PERMMISION_STATE) return;
  if (answer == Permissions::Answer::Granted) return ChangeState(STATE::NORMAL_STATE);
  ShowNoticeOnTop(kPermissionNeeded, Action::Unowned([] { Use<Permissions>().OpenSettings(); }));
}

void UIFriendInviteTestPopUp::LoadContacts() {
  _blockObject->SetActive(true);
  _contacts.clear();
  _scroller->ShowLooks({.loading = true});
  _scroller->Reload();
  const Ref<PluginManager> plugin = ContactsPlugin();
  plugin->PhoneNumberInfoResponseMsg = {this, &UIFriendInviteTestPopUp::ContactsArrived};
  plugin->RequestPhoneNumberInfo();
}

// No contacts to be had is simply an empty list.
void UIFriendInviteTestPopUp::ContactsArrived(const std::vector<PluginManager::UserPhoneNumberInfo>* contacts) {
  StopListening();
  _contacts = contacts ? *contacts : std::vector<PluginManager::UserPhoneNumberInfo>();
  _blockObject->SetActive(false);
  _scroller->ShowLooks({.loading = false, .empty = _contacts.empty()});
  _scroller->Reload();
  _scroller->JumpTo(0);
}

void UIFriendInviteTestPopUp::StopListening() {
  if (const auto plugin = PluginManager::Instance()) plugin->PhoneNumberInfoResponseMsg = nullptr;
}

int UIFriendInviteTestPopUp::GetNumberOfCells(RecyclingList& /*list*/) { return static_cast<int>(_contacts.size()); }

float UIFriendInviteTestPopUp::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
  return RecyclingList::TemplateSize(kCell).y;
}

Ref<Component> UIFriendInviteTestPopUp::GetCellView(RecyclingList& list, int dataIndex) {
  const auto cell = list.TakeCell<UIFriendInviteTestCell>(kCell);
  cell->SetData(_contacts.at(static_cast<size_t>(dataIndex)));
  return cell;
}

void UIFriendInviteTestCell::Awake() {
  UIBase::Awake();
  _thumnail = Child<Image>("_thumnail");
  _name = Child<Text>("_name");
  _phoneNumber = Child<Text>("_phoneNumber");
}

void UIFriendInviteTestCell::SetData(const PluginManager::UserPhoneNumberInfo& contact) {
  _thumnail->SetTexture(contact.Thumnail);
  _name->SetPlainText(Replace(contact.FullName, "\n", " "));
  _phoneNumber->SetPlainText(contact.Phone);
}

}  // namespace Trovi
