#pragma once

#include "net/command/api_data_base.h"
#include "net/command/handlers.h"
#include "net/command/web_net_manager.h"

// A server command is one class, named as its API_TYPE value, on one of the three bases below:
//
//   struct GetPolicyURL : Command<GetPolicyURLRequest, GetPolicyURLResponse> {
//     static constexpr Info kInfo{.type = API_TYPE::GetPolicyURL, .progressBar = true};
//   };
//
// Its family's .cpp names it in RegisterCommands (net/command/register_commands.h).
// Its code is this constant rather than a constructor argument: the registry's key, the form's api_code and
// GetApi<T> all read the one value, so a class can never be filed under one code and post or be cast as another.
namespace Trovi {

// A command that nobody waits for.
template <class TRequest, class TResponse = ResponseBase>
class ApiContainer : public ApiDataBase {
 public:
  using RequestType = TRequest;
  using ResponseType = TResponse;

  // One record for the whole run: a field keeps its value until a caller overwrites it.
  TRequest& RequestData() { return _requestData; }

 protected:
  virtual void OnReceive(const TResponse& /*reply*/) {}

 private:
  friend class CommandCodec;
  TRequest _requestData;
};

// A command whose next good reply goes to CompleteMsg. Any other outcome leaves CompleteMsg as it is.
template <class TRequest, class TResponse = ResponseBase>
class Command : public ApiContainer<TRequest, TResponse> {
 public:
  using CompleteCallBack = Callback<void(const TResponse&)>;
  Handlers<const TResponse&> CompleteMsg;

 protected:
  void OnReceive(const TResponse& reply) override { CompleteMsg.CallOnce(reply); }
};

// Takes the result word and the message.
using ErrorHandlers = Handlers<const std::string&, const std::string&>;

// A command whose next error result goes to ErrorMsg, after the notice.
template <class TRequest, class TResponse = ResponseBase>
class CommandWithError : public Command<TRequest, TResponse> {
 public:
  using ErrorCallBack = ErrorHandlers::Handler;
  ErrorHandlers ErrorMsg;

 protected:
  void OnReceiveError(const std::string& result, const std::string& message) override {
    ApiDataBase::OnReceiveError(result, message);
    ErrorMsg.CallOnce(result, message);
  }
};

}  // namespace Trovi
