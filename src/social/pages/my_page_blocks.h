#pragma once

#include "engine/base/json.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace Quarno {

// My page's profile block: nickname, id, the three counts and the introduction, from the member's profile reply.
class UIMyProfile final : public Component {
 public:
  // Empties the labels and asks for the profile again.
  void SetStage();
  void LoadUserProfile();

  // The whole profile reply, after the block has shown it.
  Event<void(const Json&)> onLoadUserProfileInfo;

 protected:
  void Awake() override;

 private:
  void OnLoadUserProfile(bool success, const Json& reply, const std::string& text);
  void ShowProfile(const Json& reply);

  Ref<Text> label_nick;
  Ref<Text> label_id;
  Ref<Text> label_followerCnt;
  Ref<Text> label_followingCnt;
  Ref<Text> label_favoriteCnt;
  Ref<Text> label_profileDescription;
};

}  // namespace Quarno

namespace Trovi {

// The two ranking labels of a member page, from its profile reply: "참여이력 없음" for 0. Throws on a ranking that is
// missing or no number, the labels before it filled.
void ShowRankings(const Json& reply, const Ref<Text>& basketball, const Ref<Text>& boss);

// My page's middle block: the AR game rankings, the coupon counts and the shortcuts to coupons, points and pay.
class UIMyPageMiddleMenu final : public Component {
 public:
  void OnLoadUserProfileInfo(const Json& reply);

 protected:
  void Start() override;

 private:
  void LaunchViewBasketRank();
  void OpenCoupons(bool inventory);
  void OpenPay();

  Ref<Text> label_basketHistoryInfo;
  Ref<Text> label_bossHistoryInfo;
  Ref<Text> label_couponPieceCnt;
  Ref<Text> label_couponCnt;
};

// My page's balances: tokens, LP and batteries, kept up to date while the page lives.
class UIMyPagePopupTopIndicate final : public Component {
 public:
  void UpdatePlayerInfo();
  void UpdateBattery();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  Ref<Text> label_qrbCoinValue;
  Ref<Text> label_lpValue;
  Ref<Text> label_batteryValue;
};

}  // namespace Trovi
