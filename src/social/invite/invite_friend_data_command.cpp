#include "social/invite/invite_friend_data_command.h"

#include <algorithm>
#include <stdexcept>

#include "core/overlay/message_box.h"
#include "core/util/string_util.h"
#include "engine/base/format.h"

namespace Trovi {
namespace {

// Numbers come as JSON numbers or as numeric text.
template <std::integral T>
T Number(const Json& data, std::string_view key) {
  if (!data.Has(key)) throw std::runtime_error("The reply has no " + std::string(key));
  const std::optional<T> value = ParseInt<T>(data[key].AsString());
  if (!value) throw std::runtime_error("The reply's " + std::string(key) + " is not a number");
  return *value;
}

std::string Required(const Json& data, std::string_view key) {
  if (!data.Has(key)) throw std::runtime_error("The reply has no " + std::string(key));
  return data[key].AsString();
}

// The server's 0, 1 and 2 are one step further than the row's own states: a row starts as not invited.
InviteFriendDataCommand::STATUS_INVITATION StatusOf(int64_t status) {
  using STATUS = InviteFriendDataCommand::STATUS_INVITATION;
  if (status < 0 || status > 2) return STATUS::INIT;
  return static_cast<STATUS>(status + 1);
}

// The message stands where a stack trace would go: an exception here carries none.
void LogFailure(std::string_view where, const std::exception& error) {
  StringUtil::PrintLog(std::string(where) + error.what(), "red");
}

}  // namespace

InviteFriendDataCommand::NativeContactInfo::NativeContactInfo(const platform::AddressBook::Entry& contact)
    : s_nick(Format("{0}{1}", contact.lastName, contact.firstName)),
      s_phoneNum(contact.phoneNumbers.empty() ? "" : contact.phoneNumbers.front()),
      s_phoneNumOnlyDigit(StringUtil::GetExtractDigit(s_phoneNum)),
      addressBookContact(contact) {}

void InviteFriendDataCommand::NativeContactInfo::UpdateInvitationInfo(const InviteInfo& invitation) {
  i_idx = invitation.i_idx;
  status_invitation = invitation.status_invitation;
}

void InviteFriendDataCommand::LastPageInfo::ParsingData(const Json& jData) {
  if (!jData.Has("page_info")) {
    b_nextPage = false;
    return;
  }
  b_nextPage = jData["page_info"]["next_page"].AsString() == "true";
  s_endCursor = jData["page_info"]["end_cursor"].AsString();
}

void InviteFriendDataCommand::InviteInfoData::ParsingData(const Json& jData) {
  a_inviteInfo.clear();
  i_invitedFriendCnt = Number<int32_t>(jData, "invitation_count");
  i_invitedEarnRewardPoint = Number<int32_t>(jData, "invitation_reward_point");
  s_earnMsg = Required(jData, "result_text");
  if (jData["invitation_list"].IsArray()) {
    for (const Json& entry : jData["invitation_list"].Items()) {
      InviteInfo invitation;
      invitation.i_idx = Number<int32_t>(entry, "idx");
      invitation.s_invitation_tel_number = entry["invitation_tel_number"].AsString();
      invitation.status_invitation = StatusOf(Number<int64_t>(entry, "invitation_status"));
      a_inviteInfo.push_back(std::move(invitation));
    }
  }
  lastPageInfo.ParsingData(jData);
}

void InviteFriendDataCommand::InviteInfoData::ParsingRewardInfo(int32_t i_idx, const Json& jData) {
  ul_accHaveLeafletPoint.reset();
  try {
    i_invitedFriendCnt = Number<int32_t>(jData, "invitation_count");
    i_invitedEarnRewardPoint = Number<int32_t>(jData, "invitation_reward_point");
    const auto row = std::ranges::find_if(a_nativeContactInfo, [&](const auto& one) { return one->i_idx == i_idx; });
    if (row != a_nativeContactInfo.end()) (*row)->status_invitation = STATUS_INVITATION::EARN_REWARD;
    // The reward was given whether or not its row is still listed: the balance the server sends is the member's, and
    // one left from an earlier reply would put a stale balance back.
    if (jData.Has("mb_leaflet_point")) ul_accHaveLeafletPoint = Number<uint64_t>(jData, "mb_leaflet_point");
    if (row != a_nativeContactInfo.end()) s_earnMsg = Required(jData, "result_text");
  } catch (const std::exception& error) {
    if (const auto box = QuarnoMessageBox_new::GetInstance()) box->Show(error.what());
  }
}

InviteFriendDataCommand::InviteFriendDataCommand(LOAD_DATA_API dataAPI, Params a_param, Complete cb_complete,
                                                 Complete cb_complete_native_contact)
    : DataCommand(dataAPI, std::move(a_param)),
      cb_complete(std::move(cb_complete)),
      cb_complete_native_contact(std::move(cb_complete_native_contact)) {}

void InviteFriendDataCommand::AssignLimitCnt(int32_t i_limit) {
  i_limitCnt = i_limit;
  a_param["limit"] = std::to_string(i_limit);
}

void InviteFriendDataCommand::Execute(const Json& jData) {
  try {
    inviteInfoData.ParsingData(jData);
    UpdateEndcursorParamInfo();
  } catch (const std::exception& error) {
    LogFailure("::InviteFriendDataCommand>Execute Exception :", error);
    return cb_complete(false, kParseFailed);
  }
  // Told outside the catch: a fault of the handler's own would tell it a good reply failed, after it had taken it.
  cb_complete(true, {});
}

void InviteFriendDataCommand::ParsingContactList(Rows contacts) {
  try {
    inviteInfoData.lastPageInfo = {};
    Merge(contacts);
    UpdateEndcursorParamInfo();
  } catch (const std::exception& error) {
    cb_complete_native_contact(false, kContactsParseFailed);
    LogFailure("::InviteFriendDataCommand>ParsingContactList Exception :", error);
    if (const auto box = QuarnoMessageBox_new::GetInstance()) box->Show(error.what());
    return;
  }
  // Outside the catch, as the list's handler.
  cb_complete_native_contact(true, {});
}

// Each invitation goes to the first row of the same digits; of several for one row the last wins. An invitation without
// digits belongs to nobody: it would mark the first contact without a number as invited. The rows are then ordered by
// how far their invitation has come, and by name.
void InviteFriendDataCommand::Merge(const Rows& contacts) {
  for (const InviteInfo& invitation : inviteInfoData.a_inviteInfo) {
    const std::string digits = StringUtil::GetExtractDigit(invitation.s_invitation_tel_number);
    if (digits.empty()) continue;
    const auto row =
        std::ranges::find_if(contacts, [&](const auto& one) { return one->s_phoneNumOnlyDigit == digits; });
    if (row != contacts.end()) (*row)->UpdateInvitationInfo(invitation);
  }
  Rows sorted = contacts;
  std::ranges::stable_sort(sorted, [](const auto& a, const auto& b) {
    if (a->status_invitation != b->status_invitation) return a->status_invitation > b->status_invitation;
    return a->s_nick < b->s_nick;
  });
  inviteInfoData.a_nativeContactInfo = std::move(sorted);
}

void InviteFriendDataCommand::UpdateInviteInfo(const std::string& phoneNumber) {
  const Rows& rows = inviteInfoData.a_nativeContactInfo;
  const auto row = std::ranges::find_if(rows, [&](const auto& one) { return one->s_phoneNum == phoneNumber; });
  if (row != rows.end()) (*row)->status_invitation = STATUS_INVITATION::INVITE;
}

void InviteFriendDataCommand::UpdateEndcursorParamInfo() {
  a_param["end_cursor"] = inviteInfoData.lastPageInfo.s_endCursor;
}

InviteFriendSendPhoneNumCommand::InviteFriendSendPhoneNumCommand(LOAD_DATA_API dataAPI, Params a_param,
                                                                 Callback<void(bool)> cb_complete)
    : DataCommand(dataAPI, std::move(a_param)), cb_complete(std::move(cb_complete)) {}

void InviteFriendSendPhoneNumCommand::DataProvider(const std::string& s_phoneNumber) {
  a_param["invitation_tel_number"] = s_phoneNumber;
}

void InviteFriendSendPhoneNumCommand::Execute(const Json& jData) {
  try {
    inviteSendData.s_sendContent = Required(jData, "send_msg");
  } catch (const std::exception& error) {
    LogFailure("::InviteFriendSendPhoneNumCommand Exception :", error);
    return cb_complete(false);
  }
  // Outside the catch, as the list's handler.
  cb_complete(true);
}

}  // namespace Trovi
