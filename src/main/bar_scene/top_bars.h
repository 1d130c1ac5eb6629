#pragma once

#include <array>
#include <string>

#include "engine/base/color.h"
#include "engine/base/subscription.h"
#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Button;
class Slider;
class Text;
}  // namespace engine

namespace Trovi {

// The optional bar above a page of the bar-based main scene.
class TopBarBase : public Component {
 public:
  enum class RED_DOT_TYPE { MISSION_TYPE, RANDOM_BOX_TYPE, MAX_TYPE };
  using OnTopBarPopUpCallBack = Event<>;

  virtual void Reset() {}
  virtual void UpdateRedDot(RED_DOT_TYPE /*type*/, bool /*enable*/) {}

  OnTopBarPopUpCallBack TopBarPopUpOpenMsg;
  OnTopBarPopUpCallBack TopBarPopUpCloseMsg;
};

// The member's figures over the map and the shop: nickname, batteries, points, the first token, the token reserve
// and the mission badge.
class WhiteTopBar final : public TopBarBase {
 public:
  static constexpr char QRB_TEXT[] = "QRB_Text";
  static constexpr char QRB_PLUS_BUTTON[] = "QRBPlus_Btn";
  static constexpr char LP_PLUS_BUTTON[] = "LPPlus_Btn";
  static constexpr char TOKEN_REMAINDER_TEXT[] = " 토큰 매장량 : {0:f2}%";

  void UpdateRedDot(RED_DOT_TYPE type, bool enable) override;
  void UpdateUserInfoUI();
  void SetQrbCount();
  void UpdateTokenRemainder();
  void ShowLPHistoryPopUp();
  void ClickLPPlusButton();
  void BatteryPlusClick();
  void ClickQRBPlusButton();
  void ShowProfilePopUp();
  void RequestBasketballRankingData();
  void InitTutorial();

 private:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void Update() override;

  Ref<Text> _batteryCount;
  Ref<Text> _LpPoint;
  Ref<Text> _nickName;
  Ref<Text> _tokenCountText;
  Ref<Text> _qrbText;
  Ref<Slider> _tokenDipositSlider;
  Ref<SceneObject> _mainRedDotObjs;
  std::array<Ref<SceneObject>, static_cast<size_t>(RED_DOT_TYPE::MAX_TYPE)> _redDotObjs;
  Ref<SceneObject> _lpImgRect;
  Subscription _events;
};

// The video page's header: following or recommended videos, and the doors to hashtags and my page.
class BlackTopBar final : public TopBarBase {
 public:
  enum class Toggle_Type { Following_Type, Recommend_Type, Max_Type };
  using ToggleBtnCallBack = Event<void(Ref<Button>, Toggle_Type)>;

  void AddEvent();
  void ActiveToggle(Toggle_Type type);
  void HashTagClick();
  void ClickProfile();

  ToggleBtnCallBack ToggleBtnMsg;

 private:
  void Awake() override;
  void Press(Ref<Button> button, Toggle_Type type);
  void Announce(Event<void()>& pageHidden);

  Color c_activeToggleColor;
  Color c_deactiveToggleColor;
  Ref<Text> label_recomment;
  Ref<Text> label_follow;
  Ref<Button> btn_findHashtag;
  Ref<Button> btn_following;
  Ref<Button> btn_recommend;
};

// A small header of batteries, points and the first token that any screen's template may carry.
class UIDefaultMyInfoTopBar final : public Component {
 public:
  void UpdateUserInfoUI();

 private:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  Ref<Text> _batteryCnt;
  Ref<Text> _lpCnt;
  Ref<Text> _qrbCnt;
};

// The first token's count as the server wrote it; false when the member's list has no token.
bool FirstTokenCount(std::string& text);

}  // namespace Trovi
