/*
 * Defines what the commands on members, profiles and follow lists send and receive. A request
 * extends RequestBase and a reply ResponseBase, and each record lists its fields for
 * Boost.Describe, so that code walking the description reaches them by name. A field added to a
 * struct but not to its macro still compiles, yet that code never sees it. Aliases are the same
 * type and not copies, so a change to a shared record reaches all the commands that use it.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "records/record_bases.h"
#include "records/user_small_data.h"

namespace Trovi::API {

// A field added here goes to five commands at once: follow, unfollow, the two lists of a given
// member and the profile.
struct MemberRequest : RequestBase {
  uint64_t mb_no = 0;
};
BOOST_DESCRIBE_STRUCT(MemberRequest, (RequestBase), (mb_no))

struct FollowPageRequest : RequestBase {
  uint64_t mb_no = 0;
  std::string end_cursor;
  // Eight bits hold at most 255: a larger page size wraps, so 300 would be stored as 44.
  uint8_t limit = 0;
};
BOOST_DESCRIBE_STRUCT(FollowPageRequest, (RequestBase), (mb_no, end_cursor, limit))

// One record for the commands about one member and one for the pages of follow lists, since their forms are the same,
// so that they cannot drift apart; the commands' own names are aliases of them.
using FollowUserRequest = MemberRequest;
using UnFollowUserRequest = MemberRequest;
using UsersFollowersRequest = MemberRequest;
using UsersFollowingsRequest = MemberRequest;
using UsersProfileRequest = MemberRequest;
using GetFollowingListRequest = FollowPageRequest;
using GetFollowerListRequest = FollowPageRequest;
// The member's own lists send no fields.
using MyFollowersRequest = RequestBase;
using MyFollowingRequest = RequestBase;
// These replies have no fields of their own: their names are aliases of the one record of a bare reply.
using FollowUserResponse = ResponseBase;
using UnFollowUserResponse = ResponseBase;

struct UsersFollowersResponse : ResponseBase {
  std::vector<UserSmallData> followers;
};
BOOST_DESCRIBE_STRUCT(UsersFollowersResponse, (ResponseBase), (followers))

struct UsersFollowingsResponse : ResponseBase {
  std::vector<UserSmallData> followings;
};
BOOST_DESCRIBE_STRUCT(UsersFollowingsResponse, (ResponseBase), (followings))

using MyFollowersResponse = UsersFollowersResponse;

using MyFollowingResponse = UsersFollowingsResponse;

struct UsersProfileResponse : ResponseBase {
  std::string mb_profile_img_url;
  std::string mb_nick;
  std::string mb_profile;
  uint64_t mb_follower_cnt = 0;
  uint64_t mb_following_cnt = 0;
  uint64_t mb_like_cnt = 0;
  std::string mb_gender;
  uint8_t is_following = 0;  // only 1 means that the viewer follows
};
BOOST_DESCRIBE_STRUCT(UsersProfileResponse, (ResponseBase),
                      (mb_profile_img_url, mb_nick, mb_profile, mb_follower_cnt, mb_following_cnt, mb_like_cnt,
                       mb_gender, is_following))

struct RetrieveUsersRequest : RequestBase {
  std::string keyword;
  uint8_t limit = 0;
  // Has the width of end_cursor.mb_no in the reply, so that value can be passed on without
  // narrowing.
  uint64_t last_mb_no = 0;
};
BOOST_DESCRIBE_STRUCT(RetrieveUsersRequest, (RequestBase), (keyword, limit, last_mb_no))

struct RetrieveUsersResponse : ResponseBase {
  struct EndCursorData {
    uint64_t mb_no = 0;
  };
  struct PageInfoData {
    std::string next_page;
    EndCursorData end_cursor;

    // The comparison is exact: "True", "1" and the empty default all give false, so a record that
    // was never filled reports no further page.
    bool NextPage() const { return next_page == "true"; }
  };

  std::vector<UserSmallData> users;
  PageInfoData page_info;
};
// Nested types need descriptions of their own: the outer record's macro names its members but does
// not describe their types.
BOOST_DESCRIBE_STRUCT(RetrieveUsersResponse::EndCursorData, (), (mb_no))
BOOST_DESCRIBE_STRUCT(RetrieveUsersResponse::PageInfoData, (), (next_page, end_cursor))
BOOST_DESCRIBE_STRUCT(RetrieveUsersResponse, (ResponseBase), (users, page_info))

struct SetFollowRequest : RequestBase {
  uint64_t follow_mb_no = 0;
};
BOOST_DESCRIBE_STRUCT(SetFollowRequest, (RequestBase), (follow_mb_no))

struct SetFollowResponse : ResponseBase {
  uint64_t follow_mb_no = 0;
  // Stays text: no method here turns it into a bool, so a caller compares the text itself.
  std::string follow_flag;
};
BOOST_DESCRIBE_STRUCT(SetFollowResponse, (ResponseBase), (follow_mb_no, follow_flag))

struct GetFollowingListResponse : ResponseBase {
  struct Data {
    uint64_t mb_no = 0;
    std::string mb_nick;
    std::string mb_id;
    std::string profile;
    std::string profile_url;
  };

  Data data;
};
BOOST_DESCRIBE_STRUCT(GetFollowingListResponse::Data, (), (mb_no, mb_nick, mb_id, profile, profile_url))
BOOST_DESCRIBE_STRUCT(GetFollowingListResponse, (ResponseBase), (data))

struct GetFollowerListResponse : ResponseBase {
  // A separate type from the Data of GetFollowingListResponse, without profile and profile_url.
  struct Data {
    uint64_t mb_no = 0;
    std::string mb_nick;
    std::string mb_id;
  };

  Data data;
};
BOOST_DESCRIBE_STRUCT(GetFollowerListResponse::Data, (), (mb_no, mb_nick, mb_id))
BOOST_DESCRIBE_STRUCT(GetFollowerListResponse, (ResponseBase), (data))

}  // namespace Trovi::API
