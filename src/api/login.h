#pragma once

#include "net/command/api_container.h"
#include "records/load_data.h"
#include "records/login.h"

// Signing in and out.
namespace Trovi::API {

// A good reply stores the login and goes straight on to GetLoadData; a refusal opens the login popup.
struct LoginProc : ApiContainer<LoginProcRequest, LoginProcResponse> {
  static constexpr Info kInfo{.type = API_TYPE::LoginProc};

  using CompleteLogin = Event<>;

  // Raised at every login; listeners stay.
  CompleteLogin CompleteLoginCallback;

 protected:
  void OnReceive(const LoginProcResponse& reply) override;
  void OnReceiveError(const std::string& result, const std::string& message) override;
  void OnAbort() override;
};

// A good reply also forgets the session and the stored login, and ends the keep-alive and the push service.
struct LogOutProc : Command<RequestBase, LogOutProcResponse> {
  static constexpr Info kInfo{.type = API_TYPE::LogOutProc, .progressBar = true};

 protected:
  void OnReceive(const LogOutProcResponse& reply) override;
};

// A good reply becomes the player's state and takes the app to the main scene.
struct GetLoadData : Command<GetLoadDataRequest, GetLoadDataResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetLoadData};

 protected:
  void OnReceive(const GetLoadDataResponse& reply) override;
  void OnReceiveError(const std::string& result, const std::string& message) override;
  void OnAbort() override;
};

}  // namespace Trovi::API
