/*
 * Pairs each social request with its reply type and its settings. A caller gets the shared
 * command, fills in its request and sends it; these types add only their Info, except for
 * MyFollowers, which also handles its reply. None is marked `spends`, unlike the commands whose
 * repeat would cost the player something.
 */
#pragma once

#include "net/command/api_container.h"
#include "records/social.h"

// Following, profiles and the member search.
namespace Trovi::API {

struct FollowUser : Command<FollowUserRequest, FollowUserResponse> {
  static constexpr Info kInfo{.type = API_TYPE::FollowUser, .progressBar = true};
};

struct UnFollowUser : Command<UnFollowUserRequest, UnFollowUserResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UnFollowUser, .progressBar = true};
};

struct UsersFollowers : Command<UsersFollowersRequest, UsersFollowersResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UsersFollowers, .progressBar = true};
};

struct UsersFollowings : Command<UsersFollowingsRequest, UsersFollowingsResponse> {
  static constexpr Info kInfo{.type = API_TYPE::UsersFollowings, .progressBar = true};
};

// A good reply also refreshes the missions, since one of them counts followers.
struct MyFollowers : Command<MyFollowersRequest, MyFollowersResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MyFollowers, .progressBar = true};

 protected:
  // Replaces the inherited handling, so the body must run CompleteMsg itself or the caller hears
  // nothing.
  void OnReceive(const MyFollowersResponse& reply) override;
};

struct MyFollowing : Command<MyFollowingRequest, MyFollowingResponse> {
  static constexpr Info kInfo{.type = API_TYPE::MyFollowing, .progressBar = true};
};

struct UsersProfile : Command<UsersProfileRequest, UsersProfileResponse> {
  // The one command here that does not set `progressBar`.
  static constexpr Info kInfo{.type = API_TYPE::UsersProfile};
};

struct RetrieveUsers : Command<RetrieveUsersRequest, RetrieveUsersResponse> {
  static constexpr Info kInfo{.type = API_TYPE::RetrieveUsers, .progressBar = true};
};

// SetFollow and the two lists after it build on ApiContainer, where the commands above build on
// Command.
struct SetFollow : ApiContainer<SetFollowRequest, SetFollowResponse> {
  static constexpr Info kInfo{.type = API_TYPE::SetFollow, .progressBar = true};
};

struct GetFollowingList : ApiContainer<GetFollowingListRequest, GetFollowingListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetFollowingList, .progressBar = true};
};

struct GetFollowerList : ApiContainer<GetFollowerListRequest, GetFollowerListResponse> {
  static constexpr Info kInfo{.type = API_TYPE::GetFollowerList, .progressBar = true};
};

}  // namespace Trovi::API
