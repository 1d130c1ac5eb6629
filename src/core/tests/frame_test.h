#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "core/module.h"
#include "engine/scene/scenes.h"
#include "platform/prelude.h"
#include "support/driver.h"
#include "support/scripted_phone.h"

namespace Trovi {

// The app frame on a scripted phone, in an empty scene with a popup manager.
class FrameTest : public testing::Test, public Tracked {
 protected:
  FrameTest() {
    RegisterCoreModule();
    Enter("EmptyScene");
  }

  // Stands in for one of the app's scenes.
  void DefineScene(const std::string& name, const std::string& members = {}) {
    driver.Template(R"(Group { Group { objectName: "Popups"; script: "UIPopupManager" } )" + members + "}",
                    "scenes/" + name);
  }
  void Enter(const std::string& scene) {
    const auto load = Scenes::Load(scene);
    driver.WaitUntil([&] { return load->IsDone(); });
  }
  // An action that leaves its name in `heard`.
  Action Note(std::string name) {
    return {this, [this, name] { heard.push_back(name); }};
  }

  std::vector<std::string> heard;
  Driver driver;
  ScriptedPhone phone;
};

}  // namespace Trovi
