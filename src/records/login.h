#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"

namespace Trovi::API {

struct LoginData {
  std::string passwd_token;  // stands for the password in automatic logins
  std::string sess_id;
  uint8_t push_status = 0;
};
BOOST_DESCRIBE_STRUCT(LoginData, (), (passwd_token, sess_id, push_status))

struct LoginProcRequest : RequestBase {
  std::string id;
  std::string passwd;  // as typed, or the stored token
  std::string push_token;
};
BOOST_DESCRIBE_STRUCT(LoginProcRequest, (RequestBase), (id, passwd, push_token))

struct LoginProcResponse : ResponseBase {
  uint32_t error_code = 0;
  LoginData data;
};
BOOST_DESCRIBE_STRUCT(LoginProcResponse, (ResponseBase), (error_code, data))

// Logging out answers with no fields of its own: its name is an alias of the one record of a bare reply.
using LogOutProcResponse = ResponseBase;

struct GetLoadDataRequest : RequestBase {
  std::string currentTime;  // seconds since the app started
};
BOOST_DESCRIBE_STRUCT(GetLoadDataRequest, (RequestBase), (currentTime))

}  // namespace Trovi::API
