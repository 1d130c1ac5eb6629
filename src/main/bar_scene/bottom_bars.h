#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
class Button;
}  // namespace engine

namespace Trovi {

class BottomCameraBtn;

// A bottom navigation bar built from its own children: three groups whose children match by name, one entry each. The
// entry named after the current page shows as selected and takes no clicks.
class BottomBarBase : public Component {
 public:
  static constexpr char ACTIVE_BUTTON_GROUP[] = "Active_ButtonGroup";
  static constexpr char DE_ACTIVE_SELECT_GROUP[] = "DeActive_SelectGroup";
  static constexpr char DE_ACTIVE_ICON_GROUP[] = "DeActive_IconGroup";

  struct BottomObjectData {
    Ref<engine::Button> Button;
    Ref<SceneObject> SelectBackImg;
    Ref<SceneObject> SelectIconImg;
  };

  void Reset();
  virtual void Active(const std::string& name);
  // Null for a name the bar does not carry.
  const BottomObjectData* GetData(const std::string& name) const;
  // The selected entry's name, or empty.
  std::string ActiveName() const;

 protected:
  void Awake() override;

 private:
  void ShowSelected(BottomObjectData& data, bool selected);

  std::map<std::string, BottomObjectData> _bottomDataDic;
  BottomObjectData* _activeBottomObjectData = nullptr;  // one of the map's
};

// The main menu's bar: its selected icon plays, and its entries lead the wallet tutorial on.
class BlueBottomBar final : public BottomBarBase {
 public:
  enum class MENU_STATE { None, On, Off };

  void Active(const std::string& name) override;
  void InitTutorial();
  void SetWalletTutorialUI();

 private:
  void PlayIcon(const std::string& name);
  void AdvanceTutorial(const std::string& name);

  std::map<std::string, Ref<Animator>> _pageAnim;
  std::string _prevPage;
};

// The video page's bar, with the floating record button.
class BlackBottomBar final : public BottomBarBase {
 public:
  static constexpr char CAMERA_BTN[] = "Camera_Btn";

  void UpdateCameraTooltipState();

 private:
  void Awake() override;
  void OnEnable() override;

  Ref<BottomCameraBtn> cameraBtn;
};

}  // namespace Trovi
