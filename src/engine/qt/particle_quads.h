#pragma once

#include <QQuick3DGeometry>

namespace engine {

// A square for each particle, which the particle shader places. A vertex is its corner's x and y (0 or 1) and, as z,
// the particle's number.
class ParticleQuads : public QQuick3DGeometry {
  Q_OBJECT
  Q_PROPERTY(int count MEMBER _count NOTIFY countChanged)

 public:
  ParticleQuads();

 signals:
  void countChanged();

 private:
  void Build();

  int _count = 0;
};

}  // namespace engine
