#pragma once

#include "net/command/api_container.h"

namespace Trovi {
namespace API {

struct PingCheck : ApiContainer<GetRequestBase> {
  static constexpr Info kInfo{.type = API_TYPE::PingCheck};
};

}  // namespace API

// The keep-alive. Its answers go through the ordinary dispatch, so it watches the connection and the session alike.
class PingCheckManager final : public MonoDontDestroySingleton<PingCheckManager> {
 public:
  // Does nothing while a keep-alive runs. A period of 0 or less, which would ping at every frame, or no address to
  // ping, means that none is wanted: an empty address would send the bare GET to the command address instead.
  void Init(const std::string& url, int second);
  void DeInit() { _pingCkecker.Stop(); }

 private:
  Routine PingCheck();

  float _second = 0;  // the period
  RoutineHandle _pingCkecker;
};

// Starts the main screen's keep-alive with the address and period of the app configuration. Before the configuration
// has come there is no address to ping, and reading it would use a null record, so none starts.
void StartConfiguredKeepAlive();

}  // namespace Trovi
