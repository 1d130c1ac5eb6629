#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "platform/prelude.h"

namespace Trovi {

// Makes a figure wobble like jelly when it moves or turns, or when code pushes it. Our figures are built from parts,
// so the parts are its vertices: each of the object's children hangs on a spring from where it stands on the still
// figure, and lags, swings back and settles. How far a part follows its spring depends on its depth along the facing
// of blockTouchTran (the template's `blockTouchTran` names that object): the face it looks towards stays put and the
// far face follows fully. It steps with the physics and sleeps while nothing moves.
class RubberEffect_quarno final : public Component {
 public:
  enum class RubberType { Custom, RubberDuck, HardRubber, Jelly, SoftLatex };

  // One part's spring, in world space.
  struct VertexRubber {
    static constexpr float STOP_LIMIT = 1e-6f;

    VertexRubber(Vector3 v_target, float m, float s, float d)
        : mass(m), stiffness(s), damping(d), pos(v_target), target(v_target) {}
    // Towards `goal`; one that has all but stopped lands on it and sleeps.
    void Update(Vector3 goal);

    int indexId = 0;
    float mass, stiffness, damping;
    float intensity = 1;
    Vector3 pos, target, force, acc, vel;
    bool sleeping = false;
  };

  RubberType m_Presets = RubberType::Custom;
  float m_EffectIntensity = 1;
  float m_Damping = 0.7f;
  float m_Mass = 1;
  float m_Stiffness = 0.2f;
  float m_LimitIntensity = 1.2f;  // kept; the step caps each part's share at 1.2 whatever this says
  bool sleeping = true;
  bool b_forceSleep = false;
  Ref<SceneObject> blockTouchTran;

  // Once; the object's parts must be there by then. It runs as the component wakes.
  void SetInit();
  void WakeUp();
  // A push: every spring moves by that much in world units, and the figure springs back.
  void AddTransfer(Vector3 v3_add);
  // The still figure, every spring at rest on it. Neither wakes the effect.
  void ResetToOriginVertex();
  void ResetToOriginVertexAddPos(Vector3 v3_addPos);
  void SetForceSleep(bool b_sleepFlag);
  void AssignBlockTouchTran(Ref<SceneObject> containerTran) { blockTouchTran = containerTran; }
  void checkPreset();

  bool _b_initFlag() const { return b_initFlag; }
  // Where the parts stand now, and on the still figure, in local space.
  const std::vector<Vector3>& _WorkingMesh() const { return V3_WorkingMesh; }
  const std::vector<Vector3>& OriginalMesh() const { return _originalMesh; }

 private:
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void ShowMesh();
  float DepthOfFigure() const;

  std::vector<Vector3> V3_WorkingMesh;
  std::vector<Vector3> _originalMesh;
  std::vector<Ref<SceneObject>> _parts;
  std::vector<VertexRubber> vr;
  bool b_initFlag = false;
  float f_boundsSizeZ = 0;
  float f_halfBoundsSizeZ = 0;
  // Both start at zero, a rotation no object has, so that the first step wakes the effect.
  Vector3 last_world_position;
  Quaternion last_world_rotation{0, 0, 0, 0};
};

}  // namespace Trovi
