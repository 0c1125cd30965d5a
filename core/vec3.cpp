/*
 * Does arithmetic on float triples; the routines with an out parameter return that same reference,
 * so a result can feed the next call.
 */
#include "core/vec3.h"

#include <cmath>

namespace {

constexpr float kShortestLength = 1e-8f;

}  // namespace

float Vec3Length(const Vec3& v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

float Vec3Dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

Vec3& Vec3Normalize(Vec3& out, const Vec3& in) {
  float length = Vec3Length(in);
  // Avoids dividing by zero; a vector shorter than 1e-8 comes out shorter than unit length.
  if (length < kShortestLength) length = kShortestLength;
  // The new value is complete before it is assigned, so out may be in itself.
  out = {in.x / length, in.y / length, in.z / length};
  return out;
}

Vec3& Vec3Sub(Vec3& out, const Vec3& a, const Vec3& b) {
  out = {a.x - b.x, a.y - b.y, a.z - b.z};
  return out;
}

Vec3& Vec3Add(Vec3& out, const Vec3& a, const Vec3& b) {
  out = {a.x + b.x, a.y + b.y, a.z + b.z};
  return out;
}

Vec3& Vec3Cross(Vec3& out, const Vec3& a, const Vec3& b) {
  out = {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  return out;
}
