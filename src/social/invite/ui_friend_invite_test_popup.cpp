/*
 * Shows the phone's contacts in a recycling list once the permission is granted. The popup runs
 * two states that share one block object: each showing starts in the permission state, whose grant
 * leads to the normal state, and that state asks the plugin for the contacts and serves as the
 * list's data source. Cells are filled on demand from the contacts it holds.
 */
#include "social/invite/ui_friend_invite_test_popup.h"

#include "core/path_manager.h"
#include "core/popup/notices.h"
#include "core/popup/ui_popup_manager.h"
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
  const auto scroller = Child<RecyclingList>("ScrollView");
  const Ref<SceneObject> block = Child("Block_Object");
  Child<Button>("Close_Btn")->OnClick.Add(this, [this] {
    if (const auto manager = UIPopupManager::Instance()) manager->Hide(this, false);
  });
  // Both states must be set here, before Show changes to the first of them.
  _states.Set(STATE::PERMMISION_STATE, std::make_unique<PermissionState>(*this, block));
  _states.Set(STATE::NORMAL_STATE, std::make_unique<NormalState>(*this, scroller, block));
}

void UIFriendInviteTestPopUp::Show() {
  UIPopupBase::Show();
  ChangeState(STATE::PERMMISION_STATE);
}

// A contacts answer after the popup closed must not reach it.
void UIFriendInviteTestPopUp::HIde(bool fromEscapeKey) {
  UIPopupBase::HIde(fromEscapeKey);
  _states.Stop();
}

void UIFriendInviteTestPopUp::OnEnable() {
  UIPopupBase::OnEnable();
  _states.Enable();
}

const std::vector<PluginManager::UserPhoneNumberInfo>& UIFriendInviteTestPopUp::Contacts() const {
  // The cast holds only while Init puts a NormalState under NORMAL_STATE. The reference is to the
  // state's own vector, which is emptied at the next Enter.
  return static_cast<const NormalState&>(_states.Get(STATE::NORMAL_STATE)).Contacts();
}

void UIFriendInviteTestPopUp::PermissionState::Granted(bool /*asked*/) { _parent->ChangeState(STATE::NORMAL_STATE); }

// Refused, the popup stays where it is; only showing it again asks again.
void UIFriendInviteTestPopUp::PermissionState::Refused() {
  // The action uses nothing of the popup, so it needs no owner.
  ShowNoticeOnTop(kPermissionNeeded, Action::Unowned([] { Use<Permissions>().OpenSettings(); }));
}

UIFriendInviteTestPopUp::NormalState::NormalState(UIFriendInviteTestPopUp& parent, Ref<RecyclingList> scroller,
                                                  Ref<SceneObject> blockObject)
    : StateBase(parent, std::move(blockObject)), _scroller(std::move(scroller)) {
  // The list calls back into this state for its cells, so the state must live as long as the list
  // can ask.
  _scroller->SetSource(this);
}

void UIFriendInviteTestPopUp::NormalState::Enter() {
  _blockObject->SetActive(true);
  // Contacts of an earlier showing go before the reload, so the list stands empty while the answer
  // is awaited.
  _contacts.clear();
  _scroller->ShowLooks({.loading = true});
  Reload();
  const Ref<PluginManager> plugin = ContactsPlugin();
  // Set before the request, so that even an immediate answer finds its handler.
  plugin->PhoneNumberInfoResponseMsg = {this, &NormalState::PhoneNumberInfoResponse};
  plugin->RequestPhoneNumberInfo();
}

// The contact answer belongs to this state: one that comes after it has ended would fill the list of a closed popup.
void UIFriendInviteTestPopUp::NormalState::Exit() {
  if (const auto plugin = PluginManager::Instance()) plugin->PhoneNumberInfoResponseMsg = nullptr;
}

void UIFriendInviteTestPopUp::NormalState::PhoneNumberInfoResponse(
    const std::vector<PluginManager::UserPhoneNumberInfo>* list) {
  // Only takes the handler off; the state goes on. One request thus fills the list once, and a
  // further answer is ignored until the next Enter.
  Exit();
  // A null list counts as no contacts: the loading look ends and the empty look shows, just as for
  // a list of size 0.
  _contacts = list ? *list : std::vector<PluginManager::UserPhoneNumberInfo>();
  _blockObject->SetActive(false);
  _scroller->ShowLooks({.loading = false, .empty = _contacts.empty()});
  Reload();
}

void UIFriendInviteTestPopUp::NormalState::Reload() {
  _scroller->Reload();
  _scroller->JumpTo(0);
}

int UIFriendInviteTestPopUp::NormalState::GetNumberOfCells(RecyclingList& /*list*/) {
  return static_cast<int>(_contacts.size());
}

float UIFriendInviteTestPopUp::NormalState::GetCellViewSize(RecyclingList& /*list*/, int /*dataIndex*/) {
  // Every row has the height of the template that GetCellView also takes its cells from, so the
  // index plays no part.
  return RecyclingList::TemplateSize(kCell).y;
}

Ref<Component> UIFriendInviteTestPopUp::NormalState::GetCellView(RecyclingList& list, int dataIndex) {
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

// Cells are reused, so all three fields are written each time; one left out would keep the
// previous contact's value.
void UIFriendInviteTestCell::SetData(const PluginManager::UserPhoneNumberInfo& contact) {
  _thumnail->SetTexture(contact.Thumnail);
  _name->SetPlainText(contact.FullName);
  _phoneNumber->SetPlainText(contact.Phone);
}

}  // namespace Trovi
