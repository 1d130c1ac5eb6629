#pragma once

#include <cstdint>
#include <string>

#include "records/record_bases.h"

namespace Trovi::API {

// A member's row in the follow and search lists.
struct UserSmallData {
  uint64_t mb_no = 0;
  std::string mb_nick;
  std::string mb_profile_img_url;
  std::string is_following;
  std::string mb_id;

  bool IsFollowing() const { return is_following == "true"; }
};
BOOST_DESCRIBE_STRUCT(UserSmallData, (), (mb_no, mb_nick, mb_profile_img_url, is_following, mb_id))

}  // namespace Trovi::API
