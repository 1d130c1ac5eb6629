#include "core/config/global_config_editor.h"

#include "core/singleton.h"

namespace Trovi {

Ref<GlobalConfigEditor> GlobalConfigEditor::GetInstance() {
  return RunLongComponent<GlobalConfigEditor>("obj_globalConfigEditor");
}

void GlobalConfigEditor::Awake() {
  forceConnectHostType = static_cast<CONNECT_HOST_TYPE>(Object()->Get("forceConnectHostType").AsInt());
}

void GlobalConfigEditor::Start() { StartRoutine(HandOver()); }

Routine GlobalConfigEditor::HandOver() {
  co_await EndOfFrame();
  if (PerRun<Ref<GlobalConfigEditor>>()) co_return;
  GetInstance()->forceConnectHostType = forceConnectHostType;
  Object()->Destroy();
}

}  // namespace Trovi
