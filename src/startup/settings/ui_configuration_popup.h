#pragma once

#include <array>
#include <memory>

#include "core/popup/ui_popup_base.h"

namespace engine {
class Button;
class Toggle;
}  // namespace engine

namespace Trovi {

// One tab's panel of the settings popup. It belongs to the popup and lives as long as it does.
class ConfigurationPanelBase : public Tracked {
 public:
  explicit ConfigurationPanelBase(Ref<SceneObject> myPanel) : _myPanel(std::move(myPanel)) {}
  virtual ~ConfigurationPanelBase() = default;

  // On the popup's first frame.
  virtual void Start() {}
  void SetActivePanel(bool active) { _myPanel->SetActive(active); }

 protected:
  Ref<SceneObject> _myPanel;
};

// The account and options screen of the main scene: web pages, logout and account changes on one tab, the volumes
// and the advertising-push consent on the other.
class UIConfigurationPopUp final : public UIPopupBase {
 public:
  enum class PanelType { AccountInfoAndSupport, GameConfiguration, Max };

  void Init() override;
  // The option advert banner shows for as long as the popup does.
  void Show();

  // Switching a tab off does nothing; the tab switched on shows its panel.
  void ChangePanel(PanelType type, bool on);
  bool IsPanelShown(PanelType type) const;

 private:
  void Start() override;
  void OnDestroy() override;

  std::array<std::unique_ptr<ConfigurationPanelBase>, static_cast<size_t>(PanelType::Max)> _panelArray;
  Ref<Toggle> _accountInfoNSupportToggle;
  Ref<Toggle> _gameConfigurationToggle;
  Ref<Button> _backBtn;
  Ref<SceneObject> _accountInfoAndSupportPanel;
  Ref<SceneObject> _gameConfigurationPanel;
};

}  // namespace Trovi
