#pragma once

#include "net/command/api_container.h"
#include "records/random_box.h"

// The daily random box.
namespace Trovi::API {

struct GetRandomBoxes : Command<GetRandomBoxesRequest, GetRandomBoxesResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetRandomBoxes};
};

// Opening the box starts its cool-down, so a request sent again would find it shut and lose the prize from view.
struct OpenRandomBox : CommandWithError<OpenRandomBoxRequest, OpenRandomBoxResponse> {
  static constexpr Info kInfo{.type = API_TYPE::OpenRandomBox, .progressBar = true, .spends = true};

  ErrorHandlers& ErroreMsg = ErrorMsg;
};

}  // namespace Trovi::API
