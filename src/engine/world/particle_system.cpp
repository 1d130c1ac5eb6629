/*
 * Keeps the clock of a particle effect and writes it to the object's properties; it moves no
 * particle itself. Play starts the clock, LateUpdate advances it, and `_emitUntil` parts the time
 * of emission from the time in which the last particles die out.
 */
#include "engine/world/particle_system.h"

#include "engine/scene/time.h"

namespace engine {
namespace {

constexpr double kForever = 1e9;

}  // namespace

bool ParticleSystem::Loops() const { return Object()->Get("loop").AsBool(); }
float ParticleSystem::Duration() const { return Object()->Get("duration").AsFloat(); }
bool ParticleSystem::IsEmitting() const { return _playing && _time < _emitUntil; }
bool ParticleSystem::IsAlive() const { return _playing; }

void ParticleSystem::Play() {
  if (IsEmitting()) return;
  _playing = true;
  _time = 0;
  // The delay is part of the clock: a delay of 0.5 and a duration of 2 end the emission at 2.5.
  EmitUntil(Loops() ? kForever : Object()->Get("delay").AsDouble() + Duration());
  Object()->Set("time", 0);
}

void ParticleSystem::Stop() {
  if (_playing && _time == 0) return Clear();  // nothing has come out yet
  if (IsEmitting()) EmitUntil(_time);
}

void ParticleSystem::Clear() {
  _playing = false;
  Object()->Set("time", -1);
}

void ParticleSystem::EmitUntil(double time) {
  _emitUntil = time;
  Object()->Set("emitUntil", time);
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (Object()->Get("playOnEnable").AsBool()) Play();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  Clear();
}

void ParticleSystem::LateUpdate() {
  if (!_playing) return;
  _time += Time::Delta();
  // With emission until 2.5 and a `life` of 1.5, it ends at 4.
  if (_time >= _emitUntil + Object()->Get("life").AsDouble()) return Clear();
  Object()->Set("time", _time);
}

}  // namespace engine
