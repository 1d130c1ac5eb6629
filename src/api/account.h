#pragma once

#include "net/command/api_container.h"
#include "records/account.h"

// Signing up, changing the account, phone certification and leaving the service.
namespace Trovi::API {

// Keeps the new member's session: the older sign-up names its recommender before any login, and a server that takes
// the member from the session alone would refuse that request as "not_login" and send the wizard to the splash scene.
struct RegistMember : Command<RegistMemberRequest, RegistMemberResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RegistMember, .progressBar = true};

  using RegistCompleteCallBack = CompleteCallBack;
  decltype(CompleteMsg)& RegistCompleteMsg = CompleteMsg;

 protected:
  void OnReceive(const RegistMemberResponse& reply) override;
};

// Stores the new token or nickname, says so, and closes the popup that asked.
struct ModifyMember : ApiContainer<ModifyMemberRequest, ModifyMemberResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ModifyMember, .progressBar = true};

 protected:
  void OnReceive(const ModifyMemberResponse& reply) override;
};

// Every result but "error" reaches CompleteMsg, which must look at it.
struct WithDrawMember : Command<WithDrawMemberRequest> {
  static constexpr Info kInfo{.type = API_TYPE::WithDrawMember, .progressBar = true};

 protected:
  bool IsError(const std::string& result) const override { return result == "error"; }
};

struct GetRecommenderCode : ApiContainer<GetRecommenderCodeRequest> {
  static constexpr Info kInfo{.type = API_TYPE::GetRecommenderCode, .progressBar = true};
};

struct IsMemberDuplication : Command<IsMemberDuplicationRequest, IsMemberDuplicationResponse> {
  static constexpr Info kInfo{.type = API_TYPE::IsMemberDuplication};
};

struct SMSCertification : CommandWithError<SMSCertificationRequest> {
  // A code asked for or tried is sent once: a second text would outdate the first, and each wrong try counts.
  static constexpr Info kInfo{.type = API_TYPE::SMSCertification, .spends = true};

  // The record outlives a request, so these two keep an old code out of a request for a new one: the server takes a
  // filled cert_no as a check, and would count the old code as a wrong try instead of texting a new one.
  void RequestCode(const std::string& phone) { CheckCode(phone, ""); }
  void CheckCode(const std::string& phone, const std::string& code);
};

// Sent once, as SMSCertification is: a second text would outdate the first code, and each wrong try counts.
struct FindPasswordCertification : Command<FindPasswordCertificationRequest, FindPasswordCertificationResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FindPasswordCertification, .progressBar = true, .spends = true};
};

// Sent once: the change uses the code up, so a second attempt would be refused after the first had succeeded.
struct FindPassword : Command<FindPasswordRequest> {
  static constexpr Info kInfo{.type = API_TYPE::FindPassword, .progressBar = true, .spends = true};
};

// Sent once, for both its steps: a second text would outdate the first code, and a code's check uses it up.
struct ChangeMemberHP : Command<ChangeMemberHPRequest, ChangeMemberHPResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ChangeMemberHP, .progressBar = true, .spends = true};
};

// Every result but "error" reaches CompleteMsg, which must look at it. Sent once: a second text would outdate the
// first code, and each wrong try counts.
struct WithDrawSMSCertification : Command<WithDrawSMSCertificationRequest> {
  static constexpr Info kInfo{.type = API_TYPE::WithDrawSMSCertification, .progressBar = true, .spends = true};

 protected:
  bool IsError(const std::string& result) const override { return result == "error"; }
};

struct SetTutorialStatus : Command<SetTutorialStatusRequest> {
  static constexpr Info kInfo{.type = API_TYPE::SetTutorialStatus, .progressBar = true};
};

struct SetMemberProfile : Command<SetMemberProfileRequest, SetMemberProfileResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetMemberProfile, .progressBar = true};
};

struct ChangeUserProfileImage : Command<ChangeUserProfileImageRequest, ChangeUserProfileImageResponse> {
  static constexpr Info kInfo{.type = API_TYPE::ChangeUserProfileImage, .progressBar = true};
};

}  // namespace Trovi::API
