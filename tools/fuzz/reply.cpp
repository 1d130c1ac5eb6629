// A command's reply: the text as it arrives, parsed and read into a reply record. The first byte picks the record,
// among replies with nested lists, optional parts, enumerations and numbers sent as text.

#include "engine/base/json.h"
#include "engine/base/reflect.h"
#include "records/data_version.h"
#include "records/game.h"
#include "records/load_data.h"
#include "records/map.h"
#include "records/mission.h"
#include "records/video_action.h"
#include "records/wallet.h"

using namespace Trovi;

namespace {

template <class... Reply>
void ReadAs(size_t which, const Json& answer) {
  size_t index = 0;
  ((index++ == which ? static_cast<void>(FromJson<Reply>(answer)) : void()), ...);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::optional<Json> answer =
      Json::TryParse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  if (!answer) return 0;
  try {
    ReadAs<API::GetLoadDataResponse, API::CheckDataVersionResponse, API::GetRangeMapDataResponse,
           API::HuntStartResponse, API::VideoCommentsResponse, API::GetWalletHistoryListResponse,
           API::GetMissionListResponse>(data[0] % 7, *answer);
  } catch (const JsonError&) {
  }
  return 0;
}
