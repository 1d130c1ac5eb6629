#pragma once

#include "net/command/api_container.h"
#include "records/random_box.h"

// The daily random box.
namespace Trovi::API {

struct GetRandomBoxes : Command<GetRandomBoxesRequest, GetRandomBoxesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetRandomBoxes};
};

struct OpenRandomBox : CommandWithError<OpenRandomBoxRequest, OpenRandomBoxResponse> {
  static constexpr Info kInfo{.type = API_TYPE::OpenRandomBox, .busy = true};

  ErrorHandlers& ErroreMsg = ErrorMsg;
};

}  // namespace Trovi::API
