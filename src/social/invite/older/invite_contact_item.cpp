#include "social/invite/older/invite_contact_item.h"

#include "core/view_list/quarno_view_list.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/address_book.h"
#include "social/invite/older/ui_invite_friend_popup.h"
#include "social/invite/older/ui_invite_message_popup.h"

namespace Quarno {

using namespace Trovi;
using STATUS = InviteFriendDataCommand::STATUS_INVITATION;

void InviteContactItem::Awake() {
  QuarnoViewListItemUGUI::Awake();
  img_profile = Child<Image>("img_profile");
  label_nick = Child<Text>("label_nick");
  label_phoneNum = Child<Text>("label_phoneNum");
  btn_invite = Child<Button>("btn_invite");
  btn_reInvite = Child<Button>("btn_reInvite");
  btn_invite->OnClick.Add(this, &InviteContactItem::InviteFriend);
  btn_reInvite->OnClick.Add(this, &InviteContactItem::ReInviteFriend);
  btn_reInvite->Object()->SetActive(false);
}

bool InviteContactItem::LoadImg(int i_loadIndex, bool b_refreshFlag) {
  if (!QuarnoViewListItemUGUI::LoadImg(i_loadIndex, b_refreshFlag)) return false;
  data = std::dynamic_pointer_cast<NativeContactInfo>(_viewList()->GetDataAry()->at(static_cast<size_t>(i_loadIndex)));
  if (!data) return false;
  label_nick->SetPlainText(data->s_nick);
  label_phoneNum->SetPlainText(data->s_phoneNum);
  ShowPhoto();
  UpdateInviteState();
  return true;
}

// A photo is fetched once per row and kept by the row it was fetched for, whatever this item shows by then.
void InviteContactItem::ShowPhoto() {
  img_profile->SetTexture(data->texture_photo);
  const auto page = UIInviteFriendPopup::GetInstance();
  if (data->texture_photo || data->b_photoFetched || !page || !page->b_includePhoto()) return;
  const std::weak_ptr<NativeContactInfo> row = data;
  Use<platform::AddressBook>().FetchPhoto(data->addressBookContact.id,
                                          {this, [this, row](const std::optional<Bytes>& file) {
                                             const auto fetched = row.lock();
                                             if (!fetched) return;
                                             fetched->b_photoFetched = true;
                                             if (file) fetched->texture_photo = Texture::Decode(*file);
                                             if (fetched == data) img_profile->SetTexture(fetched->texture_photo);
                                           }});
}

void InviteContactItem::UpdateInviteState() {
  static constexpr INVITE_STATE kStates[] = {INVITE_STATE::INIT, INVITE_STATE::INVITING,
                                             INVITE_STATE::READY_EARN_REWARD, INVITE_STATE::EARN_REWARD};
  const INVITE_STATE state = kStates[static_cast<size_t>(data->status_invitation)];
  const bool reacts = state == INVITE_STATE::INIT || state == INVITE_STATE::READY_EARN_REWARD;
  // The template moves the button's colour over half a second when the state changes, and sets it at once otherwise.
  btn_invite->Object()->Set("inviteState", static_cast<int>(state));
  btn_invite->Object()->Set("bindings", btn_invite->Object()->Get("bindings").AsInt() + 1);
  btn_invite->Object()->Set("text", kLabels[static_cast<size_t>(state)]);
  btn_invite->SetInteractable(reacts);
  btn_reInvite->Object()->SetActive(data->status_invitation == STATUS::INVITE);
  inviteState = state;
}

void InviteContactItem::InviteFriend() {
  if (!data || !_viewList()->IsClickPossibleItem()) return;
  if (inviteState == INVITE_STATE::READY_EARN_REWARD) {
    if (const auto page = UIInviteFriendPopup::GetInstance()) page->EarnRewardAsInvite(data->i_idx);
    return;
  }
  if (inviteState == INVITE_STATE::INIT) Confirm();
}

void InviteContactItem::ReInviteFriend() {
  if (data && _viewList()->IsClickPossibleItem()) Confirm();
}

void InviteContactItem::Confirm() {
  const auto confirm = UIInviteMessasgePopup::GetInstance();
  if (!confirm) return;
  confirm->DataProvider(data->s_nick, data->s_phoneNum);
  confirm->LaunchPanel(true);
}

}  // namespace Quarno
