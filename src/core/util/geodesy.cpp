/*
 * Computes distances and bearings between points given in degrees, and blends or measures
 * headings. The distance follows the ellipsoid, while the bearing treats the earth as a sphere.
 * The vector functions build on each other: the full-circle angle takes its side from the signed
 * direction.
 */
#include <algorithm>
#include <cmath>

#include "core/util/util.h"

namespace Trovi::Util {
namespace {

// WGS-84
constexpr double kEquatorRadius = 6378137;
constexpr double kPolarRadius = 6356752.31414091;
constexpr double kAxisRatio = 0.9966471893;

constexpr double Square(double x) { return x * x; }
double ReducedLatitude(double latitude) { return std::atan(kAxisRatio * std::tan(deg2rad(latitude))); }
// Rounding can push a cosine just past 1, where acos gives NaN; a NaN passed in stays NaN.
double SafeAcos(double cosine) { return std::acos(std::clamp(cosine, -1.0, 1.0)); }

}  // namespace

// The names are those of Vincenty's paper.
double distance(double P1_latitude, double P1_longitude, double P2_latitude, double P2_longitude) {
  using std::cos, std::sin;
  if (P1_latitude == P2_latitude && P1_longitude == P2_longitude) return 0;
  const double U1 = ReducedLatitude(P1_latitude);
  const double U2 = ReducedLatitude(P2_latitude);
  // Vincenty's method refines lambda by iteration; here the plain longitude difference serves in a
  // single pass, so the result in metres is an approximation.
  const double lambda = deg2rad(P2_longitude) - deg2rad(P1_longitude);

  const double sinSigma = std::hypot(cos(U2) * sin(lambda), cos(U1) * sin(U2) - sin(U1) * cos(U2) * cos(lambda));
  const double cosSigma = sin(U1) * sin(U2) + cos(U1) * cos(U2) * cos(lambda);
  const double sigma = std::atan2(sinSigma, cosSigma);
  // sinSigma is zero for coinciding or exactly opposite points, where the quotient would be 0/0.
  const double sinAlpha = sinSigma == 0 ? 0 : cos(U1) * cos(U2) * sin(lambda) / sinSigma;
  const double cosSqAlpha = 1 - Square(sinAlpha);
  // Along the equator cosSqAlpha is zero, and so the term is dropped rather than divided by it.
  const double cos2SigmaM = cosSqAlpha == 0 ? 0 : cosSigma - 2 * sin(U1) * sin(U2) / cosSqAlpha;

  const double uSq = cosSqAlpha * (Square(kEquatorRadius) - Square(kPolarRadius)) / Square(kPolarRadius);
  const double A = 1 + uSq / 16384 * (4096 + uSq * (-768 + uSq * (320 - 175 * uSq)));
  const double B = uSq / 1024 * (256 + uSq * (-128 + uSq * (74 - 47 * uSq)));
  const double lastTerm = B / 6 * cos2SigmaM * (4 * Square(sinSigma) - 3) * (4 * Square(cos2SigmaM) - 3);
  const double deltaSigma = B * sinSigma * (cos2SigmaM + B / 4 * (cosSigma * (2 * Square(cos2SigmaM) - 1) - lastTerm));
  return kPolarRadius * A * (sigma - deltaSigma);
}

int16_t bearingP1toP2(double P1_latitude, double P1_longitude, double P2_latitude, double P2_longitude) {
  using std::cos, std::sin;
  static constexpr double kRadiansPerDegree = 3.141592 / 180;
  if (P1_latitude == P2_latitude && P1_longitude == P2_longitude) return 0;
  const double from = P1_latitude * kRadiansPerDegree;
  const double to = P2_latitude * kRadiansPerDegree;
  const double eastward = (P2_longitude - P1_longitude) * kRadiansPerDegree;
  const double arc = SafeAcos(sin(from) * sin(to) + cos(from) * cos(to) * cos(eastward));
  const double bearing = SafeAcos((sin(to) - sin(from) * cos(arc)) / (cos(from) * sin(arc))) / kRadiansPerDegree;
  // At arc 0 the division above has no meaning, and clamping can hide that as an ordinary angle,
  // so arc is tested besides NaN.
  if (arc == 0 || std::isnan(bearing)) return 0;
  // acos covers only 0 to 180, so a westward target is mirrored: 90 becomes 270. The cast drops
  // the fraction.
  return static_cast<int16_t>(sin(eastward) < 0 ? 360 - bearing : bearing);
}

float LerpDegrees(float a, float b, float lerpFactor) {
  // Takes the short way through north: from 350 to 10 aims at 370, so halfway is 360, returned as
  // 0.
  if (b - a < -180) {
    const float heading = Lerp(a, b + 360, lerpFactor);
    return heading >= 360 ? heading - 360 : heading;
  }
  if (b - a > 180) {
    const float heading = Lerp(a, b - 360, lerpFactor);
    return heading < 0 ? heading + 360 : heading;
  }
  return Lerp(a, b, lerpFactor);
}

int AngleDir(Vector3 fwd, Vector3 targetDir, Vector3 up) {
  const float side = Dot(Cross(fwd, targetDir), up);
  // 0 means straight ahead or straight behind, as well as a target in line with up.
  return (side > 0) - (side < 0);
}

float ContAngle(Vector3 fwd, Vector3 targetDir) {
  const float between = Angle(fwd, targetDir);
  const float turn = AngleDir(fwd, targetDir, Vector3::Up()) == -1 ? 360 - between : between;
  // An angle a hair short of a full turn counts as about 0, so that rounding does not make a
  // forward target read as 360.
  return turn > 359.9999f ? turn - 360 : turn;
}

}  // namespace Trovi::Util
