#include "core/older/senario_player.h"

#include "engine/base/json.h"
#include "engine/base/per_run.h"
#include "engine/scene/time.h"
#include "engine/world/animator.h"

namespace Trovi {
namespace {

SenarioPlayer::PLAY_TYPE TypeOf(const Json& value) {
  const int type = value.AsInt(static_cast<int>(SenarioPlayer::PLAY_TYPE::MAX_TYPE));
  return type == 0   ? SenarioPlayer::PLAY_TYPE::EFFECT_TYPE
         : type == 1 ? SenarioPlayer::PLAY_TYPE::ANIM_TYPE
                     : SenarioPlayer::PLAY_TYPE::MAX_TYPE;
}

}  // namespace

// The script is the template's `senario`: [[start seconds, 0 for an effect or 1 for a state, name], …].
void SenarioPlayer::Awake() {
  _anim = GetComponent<Animator>();
  if (!_anim) _anim = Object()->GetComponentInChildren<Animator>();
  const Json steps = Object()->Get("senario");
  for (const Json& step : steps.Items()) {
    SenarioDataArray.push_back({step[0].AsFloat(), TypeOf(step[1]), step[2].AsString()});
  }
}

void SenarioPlayer::Play() {
  _senarioLoop.Stop();
  _deltaAccTime = 0;
  _curIndex = 0;
  // An empty script ends here: its routine would read a step that is not there.
  if (SenarioDataArray.empty()) return;
  _senarioLoop = StartRoutine(SenarioLoop());
}

// One step a frame at most, in order, so that steps due together play on following frames.
Routine SenarioPlayer::SenarioLoop() {
  for (;; co_await NextFrame()) {
    _deltaAccTime += static_cast<float>(Time::Delta());
    const SenarioData& step = SenarioDataArray[static_cast<size_t>(_curIndex)];
    if (_deltaAccTime < step.StartTime) continue;
    PlaySenario(step);
    if (++_curIndex == static_cast<int32_t>(SenarioDataArray.size())) co_return;
  }
}

void SenarioPlayer::PlaySenario(const SenarioData& senarioData) {
  switch (senarioData.PlayType) {
    case PLAY_TYPE::EFFECT_TYPE:
      if (auto* effects = TryUse<ScenarioEffects>()) effects->Play(senarioData.Name, Object()->Position());
      break;
    case PLAY_TYPE::ANIM_TYPE:
      if (_anim) _anim->Play(senarioData.Name);
      break;
    default:
      break;
  }
}

namespace Common {

void RemoveChild(Ref<SceneObject> removeTran, bool b_immediate) {
  if (!removeTran) return;
  // Destruction waits for the frame's end; hidden at once, it is gone for the player already.
  if (b_immediate) removeTran->SetActive(false);
  removeTran->Destroy();
}

void DontDestroyHigherTransform(Ref<SceneObject> tran) {
  if (!tran) return;
  while (tran->Parent()) tran = tran->Parent();
  tran->KeepAcrossScenes();
}

std::string ReturnFailMessageFromPacket(std::string_view s_receiveData) {
  const size_t bar = s_receiveData.find('|');
  if (bar == std::string_view::npos) return {};
  std::string joined;
  for (const char c : s_receiveData.substr(bar + 1)) {
    if (c != '|') joined += c;
  }
  return joined;
}

Ref<SceneObject> MakeBlockDispPos(std::string s_instanceName, Vector3 v3_pos, Color c_color,
                                  Ref<SceneObject> parentTran, Vector3 v3_scale) {
  const auto marker = SceneObject::Instantiate("Prefabs/BlockDispDebugPos");
  marker->SetLocalScale(0.03f);
  if (parentTran) marker->SetParent(parentTran);
  marker->SetName(std::move(s_instanceName));
  marker->SetPosition(v3_pos);
  marker->Set("color", c_color.ToArgb());
  if (v3_scale == Vector3()) return marker;
  const Vector3 parentScale = parentTran ? parentTran->WorldPose().scale : Vector3::One();
  const auto share = [](float size, float parent) { return parent != 0 ? size / parent : size; };
  marker->SetLocalScale(
      {share(v3_scale.x, parentScale.x), share(v3_scale.y, parentScale.y), share(v3_scale.z, parentScale.z)});
  return marker;
}

}  // namespace Common
}  // namespace Trovi
