/*
 * Carries out the vector, angle, rotation and ray arithmetic that is not constexpr in the header.
 * Products and rotations convert to glm's double types, are worked out there and are narrowed to
 * float on return. Directions are normalized first, and a vector too short to have one becomes
 * zero, which callers test for to choose a fallback. Angles enter and leave in degrees.
 */
#include "engine/base/geometry.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-6f;

// Doubles inside, so that angles survive a trip through a quaternion.
glm::dvec3 ToGlm(Vector3 v) { return {v.x, v.y, v.z}; }
// glm's constructor takes w first, while Quaternion keeps it last.
glm::dquat ToGlm(Quaternion q) { return {q.w, q.x, q.y, q.z}; }
Vector3 FromGlm(const glm::dvec3& v) { return {v.x, v.y, v.z}; }
Quaternion FromGlm(const glm::dquat& q) {
  return {static_cast<float>(q.x), static_cast<float>(q.y), static_cast<float>(q.z), static_cast<float>(q.w)};
}

// The axis must have length 1, or the result is no pure rotation; AngleAxis normalizes it before
// coming here.
glm::dquat Turn(double degrees, Vector3 axis) { return glm::angleAxis(glm::radians(degrees), ToGlm(axis)); }

// Rounding noise just below zero reads as 0 rather than as 359.9999.
float ToFullCircle(double radians) {
  const double degrees = glm::degrees(radians);
  return std::abs(degrees) < 1e-4 ? 0 : Repeat(static_cast<float>(degrees), 360);
}

float Unscaled(float value, float scale) { return scale == 0 ? 0 : value / scale; }

}  // namespace

float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
  if (std::abs(to - from) <= maxStep) return to;
  return to > from ? from + maxStep : from - maxStep;
}

float Repeat(float value, float length) {
  if (length <= 0) return 0;
  // fmod keeps the sign of `value`: -30 over 360 leaves -30, and adding the length gives 330.
  float rest = std::fmod(value, length);
  if (rest < 0) rest += length;
  // Adding the length to a tiny negative rest can round to the length itself, which lies outside
  // the range.
  return rest < length ? rest : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference -340 wraps to 20; from 10 to 350 it is 340, which becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

float Vector2::Length() const { return std::hypot(x, y); }
Vector2 Vector2::Normalized() const { return Vector3(*this).Normalized().XY(); }

float Vector3::Length() const { return static_cast<float>(glm::length(ToGlm(*this))); }

Vector3 Vector3::Normalized() const {
  const float length = Length();
  return length > kTiny ? *this / length : Vector3();
}

Vector3 Cross(Vector3 a, Vector3 b) { return FromGlm(glm::cross(ToGlm(a), ToGlm(b))); }
float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }

float Angle(Vector3 a, Vector3 b) {
  if (a == Vector3() || b == Vector3()) return 0;
  // Cross and dot grow alike with both lengths, so neither vector need be normalized, and atan2
  // stays accurate near 0 and 180 degrees, where acos does not.
  return std::atan2(Cross(a, b).Length(), Dot(a, b)) * kRadToDeg;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The zero test matters for a negative maxStep, which would otherwise divide by zero when both
  // points coincide.
  return distance <= maxStep || distance == 0 ? to : LerpUnclamped(from, to, maxStep / distance);
}

Quaternion Quaternion::Euler(Vector3 angles) {
  // The rightmost factor turns first.
  return FromGlm(Turn(angles.y, Vector3::Up()) * Turn(angles.x, Vector3::Right()) * Turn(angles.z, Vector3::Forward()));
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
  const Vector3 unit = axis.Normalized();
  return unit == Vector3() ? Quaternion() : FromGlm(Turn(angle, unit));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 z = forward.Normalized();
  if (z == Vector3()) return {};
  // Up cross forward gives right: (0, 1, 0) x (0, 0, 1) = (1, 0, 0). Swapping the operands would
  // mirror the axes.
  Vector3 x = Cross(up.Normalized(), z).Normalized();
  // Looking straight along `up` leaves the roll open.
  if (x == Vector3()) x = Cross(Vector3::Up(), z).Normalized();
  // Still zero when looking along the world's up as well, so any level axis will do.
  if (x == Vector3()) x = Vector3::Right();
  return FromGlm(glm::quat_cast(glm::dmat3(ToGlm(x), ToGlm(Cross(z, x)), ToGlm(z))));
}

Quaternion Quaternion::Slerp(Quaternion from, Quaternion to, float t) {
  return FromGlm(glm::normalize(glm::slerp(ToGlm(from), ToGlm(to), static_cast<double>(Clamp01(t)))));
}

Vector3 Quaternion::EulerAngles() const {
  const glm::dmat3 m = glm::mat3_cast(glm::normalize(ToGlm(*this)));  // m[column][row]
  // m[2] is where +z ends up, so `level` is the horizontal length of the forward direction. A
  // positive pitch looks down, hence the minus on its y below.
  const double level = std::hypot(m[2][0], m[2][2]);
  const float pitch = ToFullCircle(std::atan2(-m[2][1], level));
  // Straight up or down, yaw and roll turn about the same axis: all of it is given to yaw.
  if (level < kTiny) return {pitch, ToFullCircle(std::atan2(-m[0][2], m[0][0])), 0};
  return {pitch, ToFullCircle(std::atan2(m[2][0], m[2][2])), ToFullCircle(std::atan2(m[0][1], m[1][1]))};
}

// This conjugate undoes the turn only for a quaternion of length 1.
Quaternion Quaternion::Inverse() const { return {-x, -y, -z, w}; }
Quaternion Quaternion::operator*(Quaternion first) const { return FromGlm(ToGlm(*this) * ToGlm(first)); }
Vector3 Quaternion::operator*(Vector3 v) const { return FromGlm(ToGlm(*this) * ToGlm(v)); }

float Angle(Quaternion a, Quaternion b) {
  const Quaternion between = a.Inverse() * b;
  // q and -q are the same turn; dropping the sign of w picks the shorter way, so the result lies
  // between 0 and 180.
  return 2 * std::atan2(Vector3(between.x, between.y, between.z).Length(), std::abs(between.w)) * kRadToDeg;
}

Vector3 Pose::ToParent(Vector3 point) const { return position + rotation * Scaled(point, scale); }

Vector3 Pose::ToLocal(Vector3 point) const {
  // Undoes ToParent in reverse order: move, turn, then scale.
  const Vector3 turned = rotation.Inverse() * (point - position);
  return {Unscaled(turned.x, scale.x), Unscaled(turned.y, scale.y), Unscaled(turned.z, scale.z)};
}

std::optional<float> Ray::HitPlane(Vector3 point, Vector3 normal) const {
  const Vector3 unit = normal.Normalized();
  const float approach = Dot(direction, unit);
  if (std::abs(approach) < kTiny) return std::nullopt;
  // From height 5 looking straight down at the ground, -5 / -1 gives 5. A flipped normal changes
  // both signs, so either side of the plane can be hit.
  const float distance = Dot(point - origin, unit) / approach;
  if (distance < 0) return std::nullopt;
  return distance;
}

}  // namespace engine
