#pragma once

#include <cstdint>
#include <string>

#include "records/login.h"
#include "records/record_bases.h"

namespace Trovi::API {

struct RegistMemberRequest : RequestBase {
  std::string id;
  std::string passwd;
  std::string nickname;
  std::string gender;  // "F" or "M"
  std::string birthday;
  std::string phone;
  std::string recommender_code;
  std::string policy_flag;  // "Y" or "N"
  std::string device_id;
  std::string push_type;
  std::string push_token;
  std::string marketing_flag;  // "Y" or "N"
};
BOOST_DESCRIBE_STRUCT(RegistMemberRequest, (RequestBase),
                      (id, passwd, nickname, gender, birthday, phone, recommender_code, policy_flag, device_id,
                       push_type, push_token, marketing_flag))

struct RegistMemberResponse : ResponseBase {
  LoginData data;
};
BOOST_DESCRIBE_STRUCT(RegistMemberResponse, (ResponseBase), (data))

// All three always go: a password change with an empty nickname, a nickname change with both passwords empty.
struct ModifyMemberRequest : RequestBase {
  std::string passwd;
  std::string new_passwd;
  std::string nickname;
};
BOOST_DESCRIBE_STRUCT(ModifyMemberRequest, (RequestBase), (passwd, new_passwd, nickname))

struct ModifyMemberResponse : ResponseBase {
  struct Data {
    std::string passwd_token;
  };

  uint32_t error_code = 0;
  Data data;
  std::string nickname;
};
BOOST_DESCRIBE_STRUCT(ModifyMemberResponse::Data, (), (passwd_token))
BOOST_DESCRIBE_STRUCT(ModifyMemberResponse, (ResponseBase), (error_code, data, nickname))

struct WithDrawMemberRequest : RequestBase {
  std::string passwd;
};
BOOST_DESCRIBE_STRUCT(WithDrawMemberRequest, (RequestBase), (passwd))

struct GetRecommenderCodeRequest : RequestBase {
  std::string mb_id;
  std::string recommender_code;
};
BOOST_DESCRIBE_STRUCT(GetRecommenderCodeRequest, (RequestBase), (mb_id, recommender_code))

struct IsMemberDuplicationRequest : RequestBase {
  std::string check_field;  // "mb_id", "nickname" or "phone"
  std::string check_data;
};
BOOST_DESCRIBE_STRUCT(IsMemberDuplicationRequest, (RequestBase), (check_field, check_data))

struct IsMemberDuplicationResponse : ResponseBase {
  std::string is_duplication;
};
BOOST_DESCRIBE_STRUCT(IsMemberDuplicationResponse, (ResponseBase), (is_duplication))

// Here and in the other certifications, an empty cert_no asks for a code and a filled one checks it.
struct SMSCertificationRequest : RequestBase {
  std::string receiver_hp;
  std::string cert_no;
};
BOOST_DESCRIBE_STRUCT(SMSCertificationRequest, (RequestBase), (receiver_hp, cert_no))

struct FindPasswordCertificationRequest : RequestBase {
  std::string member_hp;
  std::string cert_no;
};
BOOST_DESCRIBE_STRUCT(FindPasswordCertificationRequest, (RequestBase), (member_hp, cert_no))

struct FindPasswordCertificationResponse : ResponseBase {
  std::string mb_id;
};
BOOST_DESCRIBE_STRUCT(FindPasswordCertificationResponse, (ResponseBase), (mb_id))

struct FindPasswordRequest : RequestBase {
  std::string member_hp;
  std::string cert_no;
  std::string change_password;
};
BOOST_DESCRIBE_STRUCT(FindPasswordRequest, (RequestBase), (member_hp, cert_no, change_password))

struct ChangeMemberHPRequest : RequestBase {
  std::string new_hp;
  std::string cert_no;
};
BOOST_DESCRIBE_STRUCT(ChangeMemberHPRequest, (RequestBase), (new_hp, cert_no))

struct ChangeMemberHPResponse : ResponseBase {
  std::string mb_hp;
};
BOOST_DESCRIBE_STRUCT(ChangeMemberHPResponse, (ResponseBase), (mb_hp))

struct WithDrawSMSCertificationRequest : RequestBase {
  std::string cert_no;
};
BOOST_DESCRIBE_STRUCT(WithDrawSMSCertificationRequest, (RequestBase), (cert_no))

struct SetTutorialStatusRequest : RequestBase {
  uint8_t tutorial_type = 0;  // 1 to 7
  std::string status;         // "COMPLETE" or "SKIP"
};
BOOST_DESCRIBE_STRUCT(SetTutorialStatusRequest, (RequestBase), (tutorial_type, status))

struct SetMemberProfileRequest : RequestBase {
  std::string profile_img;
  std::string profile;  // the introduction
};
BOOST_DESCRIBE_STRUCT(SetMemberProfileRequest, (RequestBase), (profile_img, profile))

struct SetMemberProfileResponse : ResponseBase {
  std::string profile_url;
};
BOOST_DESCRIBE_STRUCT(SetMemberProfileResponse, (ResponseBase), (profile_url))

struct ChangeUserProfileImageRequest : MultisectionRequestBase {
  FormFile profile_img;
};
BOOST_DESCRIBE_STRUCT(ChangeUserProfileImageRequest, (MultisectionRequestBase), (profile_img))

struct ChangeUserProfileImageResponse : ResponseBase {
  std::string profile_img_url;
};
BOOST_DESCRIBE_STRUCT(ChangeUserProfileImageResponse, (ResponseBase), (profile_img_url))

}  // namespace Trovi::API
