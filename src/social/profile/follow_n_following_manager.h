#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "api/social.h"
#include "core/singleton.h"
#include "net/command/call.h"

namespace Trovi {

// The scene's four follow lists: the player's followers and followings, and another member's.
class FollowNFollowingManager final : public MonoSingleton<FollowNFollowingManager> {
 public:
  enum DATA_TYPE { MY_FOLLOW_TYPE, MY_FOLLOWING_TYPE, OTHER_FOLLOW_TYPE, OTHER_FOLLOWING_TYPE, MAX_TYPE };
  enum class SEND_TYPE { SEND_TYPE, RECEIVE_TYPE, MAX_TYPE };
  using OnComplete = Event<void(int dataType, uint64_t idx)>;
  using OnChangeState = Event<void(uint64_t idx)>;

  struct DataInfo {
    uint64_t Idx = 0;
    std::vector<API::UserSmallData> DataList;
    SEND_TYPE SendType = SEND_TYPE::MAX_TYPE;
  };

  const DataInfo& GetDataInfo(int dataType) const { return _dataInfos.at(static_cast<size_t>(dataType)); }
  // Nothing while that list is on its way; else the list is asked for on both request paths, and each good answer
  // tells that it is complete. A reply replaces the list: added to it, a list asked for again would name each member
  // twice.
  void DownLoad(int dataType, uint64_t idx);
  // Marks the member in every list, and adds them to or removes them from the player's followings by number.
  void ChangeMyFollowingState(const API::UserSmallData& data);

  OnComplete CompleteCallBack;
  OnChangeState ChangeStateCallBack;

 private:
  void RequestList(int dataType, uint64_t idx);
  void DownLoadAgain(int dataType, uint64_t idx);
  void Received(int dataType, const std::vector<API::UserSmallData>& members);

  std::array<DataInfo, MAX_TYPE> _dataInfos;
  Call<API::MyFollowing> _myFollowing;
  Call<API::UsersFollowers> _followers;
  Call<API::UsersFollowings> _followings;
};

}  // namespace Trovi
