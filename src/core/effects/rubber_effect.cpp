#include "core/effects/rubber_effect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/random.h"

namespace Trovi {
namespace {

constexpr float kMostShare = 1.2f;

float LengthSquared(Vector3 v) { return Dot(v, v); }

}  // namespace

void RubberEffect_quarno::VertexRubber::Update(Vector3 goal) {
  if (sleeping) return;
  force = (goal - pos) * stiffness;
  acc = force * (1 / mass);
  vel = (vel + acc) * damping;
  pos = pos + vel;
  if (LengthSquared(vel + force + acc) < STOP_LIMIT) {
    pos = goal;
    sleeping = true;
  }
}

// A figure's template sets its material, as a scene would for each figure.
void RubberEffect_quarno::Awake() {
  const SceneObject& object = *Object();
  m_EffectIntensity = object.Get("m_EffectIntensity").AsFloat(m_EffectIntensity);
  m_Damping = object.Get("m_Damping").AsFloat(m_Damping);
  m_Mass = object.Get("m_Mass").AsFloat(m_Mass);
  m_Stiffness = object.Get("m_Stiffness").AsFloat(m_Stiffness);
  SetInit();
}

void RubberEffect_quarno::Start() {
  const std::string facing = Object()->Get("blockTouchTran").AsString();
  if (!blockTouchTran && !facing.empty()) blockTouchTran = SceneObject::FindAnywhere(facing);
}

void RubberEffect_quarno::SetInit() {
  if (std::exchange(b_initFlag, true)) return;
  m_EffectIntensity += Random::Range(0.f, 0.05f);
  _parts = Object()->Children();
  for (const auto& part : _parts) _originalMesh.push_back(part->LocalPosition());
  V3_WorkingMesh = _originalMesh;
  f_boundsSizeZ = DepthOfFigure();
  f_halfBoundsSizeZ = std::nearbyint(f_boundsSizeZ * 0.5f * 100) / 100;  // halves to even
  sleeping = true;
  for (size_t i = 0; i < _originalMesh.size(); ++i) {
    vr.emplace_back(Object()->LocalToWorld(_originalMesh[i]), m_Mass, m_Stiffness, m_Damping);
    vr.back().indexId = static_cast<int>(i);
  }
}

// Along world z between the outermost parts. The bounds are in world space already, so the root's turn is not applied
// to them again: turned twice, a turned figure would take another of its sides for its depth and bend by that.
float RubberEffect_quarno::DepthOfFigure() const {
  float nearest = std::numeric_limits<float>::max();
  float farthest = std::numeric_limits<float>::lowest();
  for (const auto& part : _parts) {
    const float z = part->Position().z;
    nearest = std::min(nearest, z);
    farthest = std::max(farthest, z);
  }
  return _parts.empty() ? 0 : farthest - nearest;
}

void RubberEffect_quarno::WakeUp() {
  for (auto& spring : vr) spring.sleeping = false;
  sleeping = false;
}

void RubberEffect_quarno::AddTransfer(Vector3 v3_add) {
  if (sleeping) WakeUp();
  for (auto& spring : vr) spring.pos = spring.pos + v3_add;
}

void RubberEffect_quarno::ResetToOriginVertex() { ResetToOriginVertexAddPos({}); }

void RubberEffect_quarno::ResetToOriginVertexAddPos(Vector3 v3_addPos) {
  V3_WorkingMesh = _originalMesh;
  for (auto& spring : vr) {
    spring.vel = {};
    spring.pos = Object()->LocalToWorld(_originalMesh[spring.indexId]) + v3_addPos;
  }
  ShowMesh();
}

void RubberEffect_quarno::SetForceSleep(bool flag) {
  if (flag == b_forceSleep) return;
  b_forceSleep = flag;
  if (flag) ResetToOriginVertex();
}

void RubberEffect_quarno::checkPreset() {
  struct Preset {
    float mass, stiffness, damping, intensity;
  };
  constexpr Preset presets[] = {
      {2, 0.5f, 0.85f, 1}, {8, 0.5f, 0.9f, 0.5f}, {1, 0.95f, 0.95f, 1}, {0.9f, 0.3f, 0.25f, 1}};
  const auto index = static_cast<int>(m_Presets) - 1;
  if (index >= 0 && index < static_cast<int>(std::size(presets))) {
    m_Mass = presets[index].mass;
    m_Stiffness = presets[index].stiffness;
    m_Damping = presets[index].damping;
    m_EffectIntensity = presets[index].intensity;
  }
  m_Mass = std::max(0.f, m_Mass);
  m_Stiffness = std::max(0.f, m_Stiffness);
  m_EffectIntensity = std::clamp(m_EffectIntensity, 0.f, 1.f);
}

// Stiffness, damping and mass act per step, not per second.
void RubberEffect_quarno::FixedUpdate() {
  if (b_forceSleep) return;
  const Pose pose = Object()->WorldPose();
  if (pose.position != last_world_position || !(pose.rotation == last_world_rotation)) WakeUp();
  if (sleeping) return;
  if (!blockTouchTran) return;  // not yet set: a step without a facing would throw at every tick

  V3_WorkingMesh = _originalMesh;
  const Vector3 n = blockTouchTran->Forward();
  const Vector3 C = pose.position + n * f_halfBoundsSizeZ;
  size_t resting = 0;
  for (auto& spring : vr) {
    if (spring.sleeping) {
      ++resting;
      continue;
    }
    const Vector3 rest = _originalMesh[spring.indexId];
    const Vector3 w = Object()->LocalToWorld(rest);
    const Vector3 p = w + n * Dot(C - w, n);
    // A figure without depth does not bend: dividing by it would put its parts nowhere.
    const float depth = f_boundsSizeZ != 0 ? (p.z - w.z) / f_boundsSizeZ : 0;
    spring.intensity = std::min(kMostShare, depth) * m_EffectIntensity;
    spring.Update(w);
    V3_WorkingMesh[spring.indexId] = Lerp(rest, Object()->WorldToLocal(spring.pos), spring.intensity);
  }
  ShowMesh();
  if (pose.position == last_world_position && pose.rotation == last_world_rotation && resting == vr.size()) {
    sleeping = true;
    return;
  }
  last_world_position = pose.position;
  last_world_rotation = pose.rotation;
}

void RubberEffect_quarno::ShowMesh() {
  for (size_t i = 0; i < _parts.size(); ++i) {
    // A part the scene has destroyed reads as null, and setting it would throw at every step.
    if (_parts[i]) _parts[i]->SetLocalPosition(V3_WorkingMesh[i]);
  }
}

}  // namespace Trovi
