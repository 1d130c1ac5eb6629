#pragma once

#include "api/vip_count.h"
#include "net/command/api_container.h"

namespace Trovi::API {

// A command that starts a hunt. After CompleteMsg, the hunt counts towards the next VIP grade.
template <class TRequest, class TResponse, template <class, class> class Base = CommandWithError>
struct HuntStart : Base<TRequest, TResponse> {
 protected:
  void OnReceive(const TResponse& reply) override {
    this->CompleteMsg.CallOnce(reply);
    CountHunt(reply);
  }
};

}  // namespace Trovi::API
