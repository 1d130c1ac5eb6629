#pragma once

#include "core/ui_base.h"
#include "engine/base/subscription.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace Trovi {

class UrlPicture;

// The member's badge on the main scene: picture, VIP crown and grade, the way to the own page and to the grades.
class UIMyProfile final : public UIBase {
 public:
  static constexpr char DEFALT_CROWN[] = "0_Normal";
  static constexpr char VIP_RED_DOT[] = "RedDot";

  // The VIP tutorial points its second step at the grade button.
  void SetTutorialUI();
  // The crown's sprite: the active staking grade's icon, or the plain crown without one.
  static std::string CrownName();

 private:
  void Awake() override;
  void Start() override;

  void UpdateUserInfoUI();
  void VipClick();
  void ShowProfilePopUp();

  Ref<UrlPicture> _profile;
  Ref<Image> _crownImg;
  Ref<Text> _vipText;
  Ref<Button> _profileBtn;
  Ref<Button> _vipBtn;
  Ref<SceneObject> _vipRedDot;
  Subscription _events;
};

}  // namespace Trovi
