// Small 3D vector and frame helpers for the picture generator.
#pragma once

#include <cmath>

namespace pictures {

constexpr double kPi = 3.14159265358979323846;
inline double rad(double degrees) { return degrees * kPi / 180.0; }

struct Vec3 {
  double x = 0, y = 0, z = 0;
  Vec3 operator+(const Vec3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vec3 operator-(const Vec3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
  Vec3 operator-() const { return {-x, -y, -z}; }
  Vec3& operator+=(const Vec3& o) { return *this = *this + o; }
};

inline double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 cross(const Vec3& a, const Vec3& b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline double length(const Vec3& a) { return std::sqrt(dot(a, a)); }
inline Vec3 normalized(const Vec3& a) {
  double l = length(a);
  return l > 1e-12 ? a * (1.0 / l) : Vec3{0, 1, 0};
}
inline Vec3 lerp(const Vec3& a, const Vec3& b, double t) { return a + (b - a) * t; }

// Rotates v about the unit axis by `angle` radians (Rodrigues).
inline Vec3 rotate(const Vec3& v, const Vec3& axis, double angle) {
  double c = std::cos(angle), s = std::sin(angle);
  return v * c + cross(axis, v) * s + axis * (dot(axis, v) * (1 - c));
}

// Any unit vector perpendicular to v.
inline Vec3 perpendicular(const Vec3& v) {
  Vec3 other = std::abs(v.y) < 0.9 ? Vec3{0, 1, 0} : Vec3{1, 0, 0};
  return normalized(cross(v, other));
}

// An orthonormal frame: `fwd` the facing direction, `up` the long axis, `right` = fwd x up.
struct Frame {
  Vec3 origin;
  Vec3 fwd{1, 0, 0}, up{0, 1, 0}, right{0, 0, 1};

  Vec3 at(const Vec3& local) const { return origin + fwd * local.x + up * local.y + right * local.z; }
  Vec3 dir(const Vec3& local) const { return fwd * local.x + up * local.y + right * local.z; }
  // Rotated about one of its own axes (angles in degrees).
  Frame turned(const Vec3& axis, double degrees) const {
    Frame f = *this;
    f.fwd = rotate(fwd, axis, rad(degrees));
    f.up = rotate(up, axis, rad(degrees));
    f.right = rotate(right, axis, rad(degrees));
    return f;
  }
  Frame pitched(double degrees) const { return turned(right, -degrees); }  // positive bends forward
  Frame rolled(double degrees) const { return turned(fwd, degrees); }      // positive tilts toward the right
  Frame yawed(double degrees) const { return turned(up, degrees); }        // positive turns toward the left
};

// A frame from a long axis and an approximate facing direction.
inline Frame frame_from(const Vec3& origin, const Vec3& up, const Vec3& fwd_hint) {
  Frame f;
  f.origin = origin;
  f.up = normalized(up);
  Vec3 fwd = fwd_hint - f.up * dot(fwd_hint, f.up);
  if (length(fwd) < 1e-6) fwd = perpendicular(f.up);
  f.fwd = normalized(fwd);
  f.right = cross(f.fwd, f.up);
  return f;
}

}  // namespace pictures
