#include "social/profile/follow_n_following_manager.h"

#include <algorithm>

#include "core/overlay/message_box.h"
#include "net/data_module/data_module.h"
#include "records/net_data.h"

namespace Trovi {
namespace {

constexpr std::array<LOAD_DATA_API, FollowNFollowingManager::MAX_TYPE> kSecondPathCodes = {
    LOAD_DATA_API::MY_FOLLOW_LIST, LOAD_DATA_API::MY_FOLLOWING_LIST, LOAD_DATA_API::OTHER_FOLLOW_LIST,
    LOAD_DATA_API::OTHER_FOLLOWING_LIST};

}  // namespace

void FollowNFollowingManager::DownLoad(int dataType, uint64_t idx) {
  // A type past the four lists would be written beyond the table.
  if (dataType < 0 || dataType >= MAX_TYPE) return;
  DataInfo& info = _dataInfos[static_cast<size_t>(dataType)];
  if (info.SendType == SEND_TYPE::SEND_TYPE) return;
  if (info.Idx != idx) {
    info.Idx = idx;
    info.DataList.clear();
  }
  info.SendType = SEND_TYPE::SEND_TYPE;
  RequestList(dataType, idx);
  DownLoadAgain(dataType, idx);
}

// The list stays under way until the second path answers, which it does whether it succeeds or not.
void FollowNFollowingManager::RequestList(int dataType, uint64_t idx) {
  switch (dataType) {
    case MY_FOLLOW_TYPE: {  // the shared command, whose good reply also refreshes the missions
      auto& api = GetApi<API::MyFollowers>();
      api.CompleteMsg = {this,
                         [this](const API::MyFollowersResponse& reply) { Received(MY_FOLLOW_TYPE, reply.followers); }};
      return api.Request();
    }
    case MY_FOLLOWING_TYPE:
      _myFollowing.CompleteMsg = {
          this, [this](const API::MyFollowingResponse& reply) { Received(MY_FOLLOWING_TYPE, reply.followings); }};
      return _myFollowing.Request();
    case OTHER_FOLLOW_TYPE:
      _followers.RequestData().mb_no = idx;
      _followers.CompleteMsg = {
          this, [this](const API::UsersFollowersResponse& reply) { Received(OTHER_FOLLOW_TYPE, reply.followers); }};
      return _followers.Request();
    default:
      _followings.RequestData().mb_no = idx;
      _followings.CompleteMsg = {this, [this](const API::UsersFollowingsResponse& reply) {
                                   Received(OTHER_FOLLOWING_TYPE, reply.followings);
                                 }};
      return _followings.Request();
  }
}

// The same list on the second request path: its reply is read and dropped, and only tells that the list is complete.
// A refused request is told by the request layer, so only a reply that cannot be read is told here.
void FollowNFollowingManager::DownLoadAgain(int dataType, uint64_t idx) {
  Form form;
  if (dataType == OTHER_FOLLOW_TYPE || dataType == OTHER_FOLLOWING_TYPE) form.Set("mb_no", std::to_string(idx));
  const auto answered = [this, dataType](bool success, const Json& answer, const std::string&) {
    DataInfo& info = _dataInfos[static_cast<size_t>(dataType)];
    info.SendType = SEND_TYPE::RECEIVE_TYPE;
    if (!success) return;
    try {
      if (dataType == MY_FOLLOWING_TYPE || dataType == OTHER_FOLLOWING_TYPE) {
        API::ReadNetData<API::CommonFollowingListNetData>(answer);
      } else {
        API::ReadNetData<API::CommonFollowListNetData>(answer);
      }
    } catch (const std::exception& error) {
      if (const auto box = QuarnoMessageBox_new::GetInstance()) box->Show(error.what());
      return;
    }
    CompleteCallBack(dataType, info.Idx);
  };
  DataModule::GetInstance()->LoadData_new(kSecondPathCodes[static_cast<size_t>(dataType)], std::move(form),
                                          {this, answered});
}

// Replaced, not added to: the list of the same member is asked for again at each opening, and each reply would add
// every member once more.
void FollowNFollowingManager::Received(int dataType, const std::vector<API::UserSmallData>& members) {
  DataInfo& info = _dataInfos[static_cast<size_t>(dataType)];
  info.DataList = members;
  CompleteCallBack(dataType, info.Idx);
}

void FollowNFollowingManager::ChangeMyFollowingState(const API::UserSmallData& data) {
  for (DataInfo& info : _dataInfos) {
    for (API::UserSmallData& member : info.DataList) {
      if (member.mb_no == data.mb_no) member.is_following = data.is_following;
    }
  }
  // By member number: the record handed over is a copy, which compared as an object never matches, so an unfollowed
  // member would stay in the list; a follow replaces an earlier record of the member rather than add a second.
  auto& mine = _dataInfos[MY_FOLLOWING_TYPE].DataList;
  std::erase_if(mine, [&](const API::UserSmallData& member) { return member.mb_no == data.mb_no; });
  if (data.IsFollowing()) mine.push_back(data);
  ChangeStateCallBack(data.mb_no);
}

}  // namespace Trovi
