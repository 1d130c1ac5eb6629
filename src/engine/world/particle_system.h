#pragma once

#include "engine/world/renderer.h"

namespace engine {

// The kit's Particles. It runs on the scaled clock, and lives equally long whether or not it is drawn.
class ParticleSystem : public Renderer {
 public:
  // From the beginning, unless it is emitting already. Enabling it plays too, unless `playOnEnable` is false.
  void Play();
  // Ends the emission; the particles that are out live on.
  void Stop();
  // Stops, and takes them away as well.
  void Clear();

  bool IsEmitting() const;
  // Emitting, or with a particle still out.
  bool IsAlive() const;
  bool Loops() const;
  // Of the emission, in seconds; 0 for a single burst.
  float Duration() const;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void EmitUntil(double time);

  bool _playing = false;
  double _time = 0;
  double _emitUntil = 0;
};

}  // namespace engine
