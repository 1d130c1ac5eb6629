/*
 * Fetches a set of lines and shows them one at a time in an endless round. Start hides the object
 * and sends the request; the reply starts a pop-in tween, and the end of that tween starts the
 * routine that changes the lines. The label's text and colours are set anew at each step of a
 * line's fade.
 */
#include "main/older/rolling/ui_main_rolling_msg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "api/system.h"
#include "engine/base/log.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/scene/tween.h"
#include "engine/ui/text.h"
#include "net/command/web_net_manager.h"

namespace Trovi {
namespace {

constexpr char kColorCode[] = "#colorCode";

unsigned ToByte(float channel) { return static_cast<unsigned>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

}  // namespace

// Writes red, green, blue, alpha, two digits each: pure red at alpha 0.5 gives `#FF000080`, as
// 127.5 rounds to 128. ToByte's clamp keeps each channel to two digits, so the text and its
// terminator exactly fill the 10 bytes.
std::string UIMainRollingMsg::HexOf(Color color) {
  char text[10];
  std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", ToByte(color.r), ToByte(color.g), ToByte(color.b),
                ToByte(color.a));
  return text;
}

std::string UIMainRollingMsg::WithNumber(const std::string& line, int number) {
  return Replace(line, "{0}", std::to_string(number));
}

void UIMainRollingMsg::Awake() {
  img_msgBG = Child("Msg_BG");
  label_msg = Child<Text>("Msg_Text");
  c_activeMsgCntColor = Color::FromArgb(Object()->Get("activeMsgCntColor").AsString());
}

void UIMainRollingMsg::Start() {
  SetStage();
  LoadNMakeRollingMsg();
}

void UIMainRollingMsg::SetStage() {
  Object()->SetActive(false);
  label_msg->Object()->SetActive(false);
  label_msg->SetPlainText("");
}

void UIMainRollingMsg::LoadNMakeRollingMsg() {
  auto& api = GetApi<API::GetMainRollingData>();
  api.Request();
  api.CompleteMsg = {this, &UIMainRollingMsg::CompleteLoadNMakeRollingMsg};
}

// The object is hidden here, so the pop-in is a tween, which runs on hidden objects, not a routine.
void UIMainRollingMsg::CompleteLoadNMakeRollingMsg(const API::GetMainRollingDataResponse& reply) {
  if (reply.mainRollingMsg.empty()) {
    Log::Warning("UIMainMotion>LoadNMakeRollingMsg exception json_mainRollingMsg is not array!");
    return;
  }
  a_mainTitleRollingMsg = reply.mainRollingMsg;
  img_msgBG->SetLocalScale(Vector3::One());
  StopAllRoutines();
  Tween::StopAll(label_msg.Get());
  _popInStarted = false;
  Tween::Run(this, 0.7, {this, &UIMainRollingMsg::PopInStep})
      .SetDelay(0.6)
      .SetEase(Ease::InOutBack)
      .OnComplete({this, &UIMainRollingMsg::PopInDone});
}

void UIMainRollingMsg::PopInStep(float value) {
  // The first step comes only after the tween's delay, so the object stays hidden until then. The
  // flag makes this setup run once per pop-in.
  if (!_popInStarted) {
    _popInStarted = true;
    Object()->SetActive(true);
    label_msg->Object()->SetActive(false);
    Tween::Run(this, 0.5, {this, [this](float alpha) { img_msgBG->SetOpacity(alpha); }}).SetEase(Ease::InOutQuad);
  }
  img_msgBG->SetLocalScale(Vector3::One() * value);
}

void UIMainRollingMsg::PopInDone() {
  label_msg->Object()->SetActive(true);
  StopAllRoutines();
  // The object must be active before the routine starts, since routines do not run on hidden
  // objects.
  Object()->SetActive(true);
  StartRoutine(StartRollingMsg());
}

Routine UIMainRollingMsg::StartRollingMsg() {
  _labelColor = label_msg->GetColor();
  _highlightColor = c_activeMsgCntColor;
  for (;; ++i_mainTitleRollingMsgIndex) {
    const auto count = static_cast<int32_t>(a_mainTitleRollingMsg.size());
    _line = a_mainTitleRollingMsg[static_cast<size_t>(i_mainTitleRollingMsgIndex % count)];
    if (_line.find("{0}") != std::string::npos) _line = WithNumber(_line, Random::Range(1, 100));
    label_msg->Object()->SetActive(true);
    label_msg->SetPlainText("");
    _labelColor.a = 0;
    Tween::StopAll(label_msg.Get());
    Tween::Run(label_msg.Get(), 1.3, {this, &UIMainRollingMsg::FadeLineStep}).SetEase(Ease::OutBack);
    co_await Seconds(Random::Range(3.f, 4.f));
  }
}

void UIMainRollingMsg::FadeLineStep(float value) {
  // `OutBack` overshoots 1 before it settles, hence the clamp.
  _labelColor.a = std::clamp(value, 0.f, 1.f);
  _highlightColor.a = _labelColor.a;
  // The highlight carries its own alpha inside the text, so the text is rebuilt at each step to
  // fade along with the label.
  label_msg->SetText(Replace(_line, kColorCode, HexOf(_highlightColor)));
  label_msg->SetColor(_labelColor);
}

}  // namespace Trovi
