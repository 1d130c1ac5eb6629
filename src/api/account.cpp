/*
 * Handles the account replies that change something on the client, and registers the family's
 * commands. A sign-up stores its session before its listener runs; a new password token or
 * nickname is stored, announced, and its popup closed.
 */
#include "api/account.h"

#include "api/families.h"
#include "api/needs.h"
#include "core/player/player_info.h"
#include "core/popup/notices.h"
#include "engine/base/format.h"
#include "engine/base/per_run.h"
#include "net/command/register_commands.h"
#include "net/session.h"

namespace Trovi::API {

void RegistMember::OnReceive(const RegistMemberResponse& reply) {
  // Set before CompleteMsg, so a request sent from the callback already finds the new session. An
  // empty id leaves the current one in place.
  if (!reply.data.sess_id.empty()) Session::SetId(reply.data.sess_id);
  CompleteMsg.CallOnce(reply);
}

void ModifyMember::OnReceive(const ModifyMemberResponse& reply) {
  auto* popups = TryUse<AccountPopups>();
  // The reply's nickname tells the two changes apart: empty means the password was changed, filled
  // means the nickname was.
  if (reply.nickname.empty()) {
    if (auto* keeper = TryUse<LoginKeeper>()) keeper->WriteLoginToken(reply.data.passwd_token);
    ShowNoticeOnTop("비밀번호 변경 완료");
    if (popups) popups->CloseChangePassword();
  } else {
    PlayerInfo::GetInstnace()->SetUserName(reply.nickname);
    ShowNoticeOnTop(Format("{0} 으로 닉네임이 변경 되었습니다.", reply.nickname));
    if (popups) popups->CloseChangeNickName();
  }
}

void SMSCertification::CheckCode(const std::string& phone, const std::string& code) {
  RequestData().receiver_hp = phone;
  RequestData().cert_no = code;
  Request();
}

void RegisterAccountCommands() {
  RegisterCommands<RegistMember, ModifyMember, WithDrawMember, GetRecommenderCode, IsMemberDuplication,
                   SMSCertification, FindPasswordCertification, FindPassword, ChangeMemberHP, WithDrawSMSCertification,
                   SetTutorialStatus, SetMemberProfile, ChangeUserProfileImage>();
}

}  // namespace Trovi::API
