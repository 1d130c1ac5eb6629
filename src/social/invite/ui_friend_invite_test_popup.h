#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/popup/ui_popup_base.h"
#include "engine/ui/recycling_list.h"
#include "platform/permissions.h"
#include "startup/device/plugin_manager.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Trovi {

// The phone's contacts and nothing else: the invitation popup without invitations, counts or rewards. Once the
// contacts permission is granted it lists them; refused, it says why and offers the settings. Nothing in the app
// opens it.
class UIFriendInviteTestPopUp final : public UIPopupBase, public ListSource {
 public:
  enum class STATE { PERMMISION_STATE, NORMAL_STATE, MAX_STATE };

  void Init() override;
  void Show();
  void HIde(bool fromEscapeKey) override;

  void ChangeState(STATE state);
  STATE CurrentState() const { return _state; }
  const std::vector<PluginManager::UserPhoneNumberInfo>& Contacts() const { return _contacts; }

  int GetNumberOfCells(RecyclingList& list) override;
  float GetCellViewSize(RecyclingList& list, int dataIndex) override;
  Ref<Component> GetCellView(RecyclingList& list, int dataIndex) override;

 private:
  void CheckPermission();
  void Answered(platform::Permissions::Answer answer);
  void LoadContacts();
  void ContactsArrived(const std::vector<PluginManager::UserPhoneNumberInfo>* contacts);
  void StopListening();

  Ref<RecyclingList> _scroller;
  Ref<SceneObject> _blockObject;
  STATE _state = STATE::MAX_STATE;
  std::vector<PluginManager::UserPhoneNumberInfo> _contacts;
};

// One contact: its photo (a blank one without), name and number; no buttons.
class UIFriendInviteTestCell final : public UIBase {
 public:
  void SetData(const PluginManager::UserPhoneNumberInfo& contact);

 protected:
  void Awake() override;

 private:
  Ref<Image> _thumnail;
  Ref<Text> _name;
  Ref<Text> _phoneNumber;
};

}  // namespace Trovi
