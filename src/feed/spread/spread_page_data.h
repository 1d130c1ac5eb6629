#pragma once

#include <string>

#include "engine/base/json.h"
#include "platform/prelude.h"

namespace Trovi {

// What the video lists of a run share: the two content hosts that the first list reply names, and the hashtag that
// the feed's resting video hands to the video maker.
class SpreadPageDataManager {
 public:
  static std::string& s_host_amazon();
  static std::string& s_host_cdn();
  // From a list reply's `host_url`, while the first host is still empty; throws when the reply names none.
  static void TakeHosts(const Json& reply);

  static void AssignHashtag(std::string hashtag);
  static const std::string& GetHashtag();
};

}  // namespace Trovi
