#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "engine/base/json.h"
#include "engine/base/ref.h"
#include "net/data_module/load_data_api.h"
#include "platform/prelude.h"

namespace Trovi {

// A request of the older screens that carries its own form and reads its own reply. A page keeps one per list and
// sends it again for each page, editing the form between requests (cursor, keyword, limit).
class DataCommand : public Tracked {
 public:
  using Params = std::map<std::string, std::string>;

  explicit DataCommand(LOAD_DATA_API dataAPI, Params a_param = {}) : dataAPI(dataAPI), a_param(std::move(a_param)) {}
  ~DataCommand() override = default;

  // Reads a good reply and reports to the page through a delegate of its own.
  virtual void Execute(const Json& jData) = 0;

  LOAD_DATA_API dataAPI;
  // Plain text values: the form escapes each once on the way.
  Params a_param;
  // In place of the command endpoint.
  std::optional<std::string> s_assignHostURL;
};

// Sends data commands on the video screens' request path, with the loading label shown and touches held.
class SNSDataLoader {
 public:
  static SNSDataLoader& GetInstance();
  // A good reply reaches the command's Execute; a failure has shown its own message and reaches only `failed`, where
  // a page undoes what it did for the request: a list stopped for a reload would otherwise stay stopped, since no
  // rows come to start it again. A command that is gone by then hears nothing.
  void LoadData(DataCommand& dataCommand, Action failed = nullptr);
};

}  // namespace Trovi
