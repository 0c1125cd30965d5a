#pragma once
// Three-float vectors and the routines every subsystem shares on them.

struct Vec3 {
  float x, y, z;
};

float Vec3Length(const Vec3& v);
float Vec3Dot(const Vec3& a, const Vec3& b);
// out = in / |in|, the length held at 1e-8 or more (a zero vector stays zero).
Vec3& Vec3Normalize(Vec3& out, const Vec3& in);
Vec3& Vec3Sub(Vec3& out, const Vec3& a, const Vec3& b);
Vec3& Vec3Add(Vec3& out, const Vec3& a, const Vec3& b);
// out = a x b; out may be a or b.
Vec3& Vec3Cross(Vec3& out, const Vec3& a, const Vec3& b);
