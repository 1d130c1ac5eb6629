#pragma once

#include <optional>

// Space is left-handed: x right, y up, z forward. Angles are degrees.
namespace engine {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr float kDegToRad = static_cast<float>(kPi / 180);
inline constexpr float kRadToDeg = static_cast<float>(180 / kPi);

constexpr float Clamp(float value, float low, float high) { return value < low ? low : value > high ? high : value; }
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }
// For numbers, vectors and colours.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
  return from + (to - from) * t;
}
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
  return LerpUnclamped(from, to, Clamp01(t));
}
// Where `value` lies between the two, as 0 to 1; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
// `value` wrapped into [0, length).
float Repeat(float value, float length);
// The shortest turn between two angles, in (-180, 180].
float DeltaAngle(float from, float to);

struct Vector2 {
  float x = 0, y = 0;

  constexpr Vector2() = default;
  // Takes any kind of number, so that {0, height} needs no casts.
  template <class X, class Y>
  constexpr Vector2(X x, Y y) : x(static_cast<float>(x)), y(static_cast<float>(y)) {}

  float Length() const;
  Vector2 Normalized() const;  // zero stays zero

  constexpr bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator+(Vector2 v) const { return {x + v.x, y + v.y}; }
  constexpr Vector2 operator-(Vector2 v) const { return {x - v.x, y - v.y}; }
  constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
  constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
  constexpr Vector2& operator+=(Vector2 v) { return *this = *this + v; }
  constexpr Vector2& operator-=(Vector2 v) { return *this = *this - v; }
  constexpr Vector2& operator*=(float k) { return *this = *this * k; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;

  constexpr Vector3() = default;
  template <class X, class Y, class Z = float>
  constexpr Vector3(X x, Y y, Z z = 0) : x(static_cast<float>(x)), y(static_cast<float>(y)), z(static_cast<float>(z)) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y) {}

  static constexpr Vector3 One() { return {1, 1, 1}; }
  static constexpr Vector3 Right() { return {1, 0, 0}; }
  static constexpr Vector3 Up() { return {0, 1, 0}; }
  static constexpr Vector3 Forward() { return {0, 0, 1}; }

  constexpr Vector2 XY() const { return {x, y}; }
  float Length() const;
  Vector3 Normalized() const;  // zero stays zero

  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator+(Vector3 v) const { return {x + v.x, y + v.y, z + v.z}; }
  constexpr Vector3 operator-(Vector3 v) const { return {x - v.x, y - v.y, z - v.z}; }
  constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
  constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
  constexpr Vector3& operator+=(Vector3 v) { return *this = *this + v; }
  constexpr Vector3& operator-=(Vector3 v) { return *this = *this - v; }
  constexpr Vector3& operator*=(float k) { return *this = *this * k; }
};

constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
// Component by component.
constexpr Vector3 Scaled(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
Vector3 Cross(Vector3 a, Vector3 b);
float Distance(Vector3 a, Vector3 b);
float Angle(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

struct Quaternion {
  float x = 0, y = 0, z = 0, w = 1;

  // Turns about z, then x, then y.
  static Quaternion Euler(Vector3 angles);
  static Quaternion AngleAxis(float angle, Vector3 axis);
  // Points +z along `forward`; the identity when that is zero.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  static Quaternion Slerp(Quaternion from, Quaternion to, float t);

  Vector3 EulerAngles() const;  // each in [0, 360)
  Quaternion Inverse() const;

  constexpr bool operator==(const Quaternion&) const = default;
  Quaternion operator*(Quaternion first) const;
  Vector3 operator*(Vector3 v) const;
};

float Angle(Quaternion a, Quaternion b);

// A place in a parent's space: scaled, then turned, then moved.
struct Pose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale = Vector3::One();

  Vector3 ToParent(Vector3 point) const;
  Vector3 ToLocal(Vector3 point) const;  // an axis scaled by zero gives zero
  constexpr bool operator==(const Pose&) const = default;
};

// (x, y) is the lower left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Vector2 Min() const { return {x, y}; }
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  constexpr Vector2 Size() const { return {width, height}; }
  constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();  // of length 1

  constexpr Vector3 At(float distance) const { return origin + direction * distance; }
  // How far along the ray the plane lies; nothing when it is parallel or behind.
  std::optional<float> HitPlane(Vector3 point, Vector3 normal) const;
};

}  // namespace engine
