#include "social/profile/follow_n_following_manager.h"

#include <algorithm>

namespace Trovi {

void FollowNFollowingManager::DownLoad(int dataType, uint64_t idx) {
  if (dataType < 0 || dataType >= MAX_TYPE) return;
  DataInfo& info = _dataInfos[static_cast<size_t>(dataType)];
  if (info.SendType == SEND_TYPE::SEND_TYPE) return;
  if (info.Idx != idx) {
    info.Idx = idx;
    info.DataList.clear();
  }
  info.SendType = SEND_TYPE::SEND_TYPE;
  const Action failed = {
      this, [this, dataType] { _dataInfos[static_cast<size_t>(dataType)].SendType = SEND_TYPE::MAX_TYPE; }};
  switch (dataType) {
    case MY_FOLLOW_TYPE: {  // the shared command, whose good reply also refreshes the missions
      auto& api = GetApi<API::MyFollowers>();
      api.CompleteMsg = {this,
                         [this](const API::MyFollowersResponse& reply) { Received(MY_FOLLOW_TYPE, reply.followers); }};
      return api.Request(failed);
    }
    case MY_FOLLOWING_TYPE:
      _myFollowing.CompleteMsg = {
          this, [this](const API::MyFollowingResponse& reply) { Received(MY_FOLLOWING_TYPE, reply.followings); }};
      return _myFollowing.Request(failed);
    case OTHER_FOLLOW_TYPE:
      _followers.RequestData().mb_no = idx;
      _followers.CompleteMsg = {
          this, [this](const API::UsersFollowersResponse& reply) { Received(OTHER_FOLLOW_TYPE, reply.followers); }};
      return _followers.Request(failed);
    default:
      _followings.RequestData().mb_no = idx;
      _followings.CompleteMsg = {this, [this](const API::UsersFollowingsResponse& reply) {
                                   Received(OTHER_FOLLOWING_TYPE, reply.followings);
                                 }};
      return _followings.Request(failed);
  }
}

void FollowNFollowingManager::Received(int dataType, const std::vector<API::UserSmallData>& members) {
  DataInfo& info = _dataInfos[static_cast<size_t>(dataType)];
  info.DataList = members;
  info.SendType = SEND_TYPE::RECEIVE_TYPE;
  CompleteCallBack(dataType, info.Idx);
}

void FollowNFollowingManager::ChangeMyFollowingState(const API::UserSmallData& data) {
  for (DataInfo& info : _dataInfos) {
    for (API::UserSmallData& member : info.DataList) {
      if (member.mb_no == data.mb_no) member.is_following = data.is_following;
    }
  }
  auto& mine = _dataInfos[MY_FOLLOWING_TYPE].DataList;
  std::erase_if(mine, [&](const API::UserSmallData& member) { return member.mb_no == data.mb_no; });
  if (data.IsFollowing()) mine.push_back(data);
  ChangeStateCallBack(data.mb_no);
}

}  // namespace Trovi
