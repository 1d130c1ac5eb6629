#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/permissions.h"
#include "platform/prelude.h"

namespace Trovi {

// The contacts permission step of the contact popups: a routine of the popup checks the permission on the next frame,
// asks for it once when it is not granted, and another waits for the answer. The popup's object switched off and on
// stops its routines; Restart starts again each one still kept.
class ContactsPermissionWait : public Tracked {
 public:
  enum class RequestPermissionType { Granted_Type, Denied_Type, DontAskAgain_Type, Max_Type };

  ContactsPermissionWait(Ref<Component> popup, Ref<SceneObject> blockObject)
      : _popup(std::move(popup)), _waitBlock(std::move(blockObject)) {}
  virtual ~ContactsPermissionWait() = default;

  void Begin();
  void Restart();

 protected:
  virtual std::string PermissionName() const = 0;
  // Granted already, or granted when asked.
  virtual void Granted(bool asked) = 0;
  virtual void Refused() = 0;

 private:
  Routine CheckPermission();
  Routine WaitForAnswer();
  void Answered(platform::Permissions::Answer answer);

  Ref<Component> _popup;
  Ref<SceneObject> _waitBlock;
  std::optional<RoutineHandle> _permissionChecker;
  std::optional<RoutineHandle> _requestCheck;
  RequestPermissionType _requestPermissionType = RequestPermissionType::Max_Type;
};

}  // namespace Trovi
