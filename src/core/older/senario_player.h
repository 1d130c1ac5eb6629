#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"
#include "platform/prelude.h"

namespace engine {
class Animator;
}

namespace Trovi {

// Plays a named particle effect at a world position, for the scenario player; the hunts' effect pool answers it.
class ScenarioEffects {
 public:
  virtual ~ScenarioEffects() = default;
  // Nothing when the scene has no effect pool.
  virtual void Play(std::string_view name, Vector3 worldPosition) = 0;
};

// Plays a short timed script on its object: effects at its position and states of its animator, each at its time.
class SenarioPlayer final : public Component {
 public:
  enum class PLAY_TYPE { EFFECT_TYPE, ANIM_TYPE, MAX_TYPE };
  struct SenarioData {
    float StartTime = 0;  // seconds after Play, on the game clock
    PLAY_TYPE PlayType = PLAY_TYPE::EFFECT_TYPE;
    std::string Name;
  };

  void Play();
  void PlaySenario(const SenarioData& senarioData);

  std::vector<SenarioData> SenarioDataArray;
  int32_t CurrentIndex() const { return _curIndex; }
  bool IsPlaying() const { return _senarioLoop.IsRunning(); }

 private:
  void Awake() override;
  Routine SenarioLoop();

  float _deltaAccTime = 0;
  RoutineHandle _senarioLoop;
  int32_t _curIndex = 0;
  Ref<Animator> _anim;
};

// Scene-object helpers that stand alone.
namespace Common {

// With everything under it; at once, or at the end of the frame.
void RemoveChild(Ref<SceneObject> removeTran, bool b_immediate = true);
// Marks the topmost ancestor to outlive scene loads.
void DontDestroyHigherTransform(Ref<SceneObject> tran);
// The pieces after the first vertical bar, joined: "fail|잘못된|요청" gives "잘못된요청".
std::string ReturnFailMessageFromPacket(std::string_view s_receiveData);
// A small coloured cube at a world point, to see where something lands. A zero `v3_scale` keeps its own small size;
// another is a world size, kept as such under a scaled parent.
Ref<SceneObject> MakeBlockDispPos(std::string s_instanceName, Vector3 v3_pos, Color c_color,
                                  Ref<SceneObject> parentTran = nullptr, Vector3 v3_scale = {});

}  // namespace Common

// An animation event's target: 1 shows the object, anything else hides it.
class AnimationUtils final : public Component {
 public:
  void ObjectActivate(int isTrue) { Object()->SetActive(isTrue == 1); }
};

}  // namespace Trovi
