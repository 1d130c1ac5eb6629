/*
 * Rebuilds the whole vertex buffer whenever the count changes, with two triangles for each
 * particle.
 */
#include "engine/qt/particle_quads.h"

#include <QVector3D>

namespace engine {

ParticleQuads::ParticleQuads() { connect(this, &ParticleQuads::countChanged, &ParticleQuads::Build); }

void ParticleQuads::Build() {
  QList<QVector3D> vertices;
  for (int particle = 0; particle < _count; ++particle) {
    // Bit 0 of a corner is its x and bit 1 its y, so corner 2 is (0, 1).
    for (const int corner : {0, 1, 3, 0, 3, 2}) vertices.emplace_back(corner & 1, corner >> 1, particle);
  }
  clear();
  setStride(sizeof(QVector3D));
  addAttribute(Attribute::PositionSemantic, 0, Attribute::F32Type);
  setVertexData(QByteArray(reinterpret_cast<const char*>(vertices.constData()), vertices.size() * stride()));
  // Fixed, because a vertex's z is a number and not a place.
  setBounds({-1, -1, -1}, {1, 1, 1});
  update();
}

}  // namespace engine
