#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/view_list/view_list_events.h"
#include "engine/scene/texture.h"
#include "platform/address_book.h"
#include "social/pages/data_command.h"

namespace Trovi {

// The older invitation popup's list: the member's invitations from the server, merged into rows made from the
// phone's contacts and sorted by how far each invitation has come. It also reads the reply of a reward claim.
class InviteFriendDataCommand final : public DataCommand {
 public:
  using Complete = Callback<void(bool success, const std::string& error)>;

  struct InviteInfo : IViewListItemData {
    enum class STATUS_INVITATION { INIT, INVITE, REGISTED, EARN_REWARD };

    int32_t i_idx = 0;
    std::string s_invitation_tel_number;
    STATUS_INVITATION status_invitation = STATUS_INVITATION::INIT;
  };
  using STATUS_INVITATION = InviteInfo::STATUS_INVITATION;

  // One contact row; the popups share these objects and change them in place.
  struct NativeContactInfo : IViewListItemData {
    explicit NativeContactInfo(const platform::AddressBook::Entry& contact);
    void UpdateInvitationInfo(const InviteInfo& invitation);

    int32_t i_idx = 0;
    std::string s_nick;
    std::string s_phoneNum;
    std::string s_phoneNumOnlyDigit;
    TexturePtr texture_photo;
    bool b_photoFetched = false;  // the phone has answered for the photo; without one the default picture stays
    STATUS_INVITATION status_invitation = STATUS_INVITATION::INIT;
    platform::AddressBook::Entry addressBookContact;
  };
  using Rows = std::vector<std::shared_ptr<NativeContactInfo>>;

  struct LastPageInfo {
    void ParsingData(const Json& jData);

    bool b_nextPage = false;
    std::string s_endCursor;
  };

  struct InviteInfoData {
    enum class INVITE_STATE { INIT, INVITING, READY_EARN_REWARD, EARN_REWARD };

    void ParsingData(const Json& jData);
    // An unreadable reply shows its fault in the message box and keeps what was read before it.
    void ParsingRewardInfo(int32_t i_idx, const Json& jData);

    std::vector<InviteInfo> a_inviteInfo;
    Rows a_nativeContactInfo;
    LastPageInfo lastPageInfo;
    int32_t i_invitedFriendCnt = 0;
    int32_t i_invitedEarnRewardPoint = 0;
    // Only when the last reward reply carried it: the popup puts it in the player's balance, which a 0 or an earlier
    // reply's value would overwrite.
    std::optional<uint64_t> ul_accHaveLeafletPoint;
    std::string s_earnMsg;
  };

  static constexpr char kParseFailed[] = "친구초대 데이터 파싱에 오류가 있습니다!";
  static constexpr char kContactsParseFailed[] = "디바이스 연락처 데이터 파싱에 오류가 있습니다!";

  InviteFriendDataCommand(LOAD_DATA_API dataAPI, Params a_param, Complete cb_complete,
                          Complete cb_complete_native_contact);

  void AssignLimitCnt(int32_t i_limit);
  void Execute(const Json& jData) override;
  void ParsingContactList(Rows contacts);
  void UpdateInviteInfo(const std::string& phoneNumber);
  void UpdateEndcursorParamInfo();

  InviteInfoData inviteInfoData;
  int32_t i_limitCnt = 20;
  Complete cb_complete;
  Complete cb_complete_native_contact;

 private:
  void Merge(const Rows& contacts);
};

// Registers one invitation by phone number and keeps the text-message body that the server returns.
class InviteFriendSendPhoneNumCommand final : public DataCommand {
 public:
  struct InviteSendData {
    std::string s_sendContent;
  };

  InviteFriendSendPhoneNumCommand(LOAD_DATA_API dataAPI, Params a_param, Callback<void(bool)> cb_complete);
  void DataProvider(const std::string& s_phoneNumber);
  void Execute(const Json& jData) override;

  InviteSendData inviteSendData;
  Callback<void(bool)> cb_complete;
};

}  // namespace Trovi
