#pragma once

#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Text;
}

namespace Trovi {

namespace API {
struct GetMainRollingDataResponse;
}

// A title that pops in and then shows the server's notice lines one at a time, fading each in, without end. In a
// line, "{0}" becomes a number from 1 to 99 and "#colorCode" the template's highlight colour.
class UIMainRollingMsg final : public Component {
 public:
  void SetStage();
  void LoadNMakeRollingMsg();

  const std::vector<std::string>& Lines() const { return a_mainTitleRollingMsg; }
  int32_t ShownCount() const { return i_mainTitleRollingMsgIndex; }

  // "#RRGGBBAA", each channel rounded and clamped to 0..255.
  static std::string HexOf(Color color);
  // Only the literal "{0}" is replaced: a line may hold other braces.
  static std::string WithNumber(const std::string& line, int number);

 private:
  void Awake() override;
  void Start() override;

  void CompleteLoadNMakeRollingMsg(const API::GetMainRollingDataResponse& reply);
  void PopInStep(float value);
  void PopInDone();
  Routine StartRollingMsg();
  void FadeLineStep(float value);

  Ref<SceneObject> img_msgBG;
  Ref<Text> label_msg;
  Color c_activeMsgCntColor;
  std::vector<std::string> a_mainTitleRollingMsg;
  int32_t i_mainTitleRollingMsgIndex = 0;
  bool _popInStarted = false;
  Color _labelColor;
  Color _highlightColor;
  std::string _line;
};

}  // namespace Trovi
