#pragma once

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// A developer's host choice, set on an object of a start scene and carried from there for the rest of the run. Host
// selection does not consult it.
class GlobalConfigEditor final : public Component {
 public:
  enum class CONNECT_HOST_TYPE { NONE, REAL, DEV2, QUARNO };

  static Ref<GlobalConfigEditor> GetInstance();

  CONNECT_HOST_TYPE forceConnectHostType = CONNECT_HOST_TYPE::NONE;

 private:
  void Awake() override;
  void Start() override;
  Routine HandOver();
};

}  // namespace Trovi
