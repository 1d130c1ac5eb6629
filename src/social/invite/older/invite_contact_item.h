#pragma once

#include <memory>

#include "core/view_list/quarno_view_list_item.h"
#include "social/invite/invite_friend_data_command.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Quarno {

// A contact row of the older invitation screens: name, number, photo, and a button whose label and colour follow the
// invitation: invite, invited (with a re-invite button), joined (claims the reward) and rewarded.
class InviteContactItem : public Trovi::QuarnoViewListItemUGUI {
 public:
  using INVITE_STATE = Trovi::InviteFriendDataCommand::InviteInfoData::INVITE_STATE;
  using NativeContactInfo = Trovi::InviteFriendDataCommand::NativeContactInfo;

  static constexpr const char* kLabels[] = {"초대하기", "초대중", "보상 받기", "보상 완료"};

  bool LoadImg(int i_loadIndex, bool b_refreshFlag) override;
  void UpdateInviteState();
  void InviteFriend();
  void ReInviteFriend();

  std::shared_ptr<NativeContactInfo> Data() const { return data; }
  INVITE_STATE InviteState() const { return inviteState; }

 protected:
  void Awake() override;

 private:
  void ShowPhoto();
  void Confirm();

  Ref<Trovi::Image> img_profile;
  Ref<Trovi::Text> label_nick;
  Ref<Trovi::Text> label_phoneNum;
  Ref<Trovi::Button> btn_invite;
  Ref<Trovi::Button> btn_reInvite;
  std::shared_ptr<NativeContactInfo> data;
  INVITE_STATE inviteState = INVITE_STATE::INIT;
};

// The rows of the invitation page and of its search are the same row.
class UIInviteFriendPopupListItem final : public InviteContactItem {};
class UIInviteSearchPopupListItem final : public InviteContactItem {};

}  // namespace Quarno
