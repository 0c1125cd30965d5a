#pragma once
// Shared vector and angle helpers the instances use, until the core's own
// helpers are in the tree.

void VectorToAngles(const float* direction, const float* right, float* bank, float* pitch, float* heading);
int SphereInView(float radius, const float* centre, const float* eye, const float* viewDirection,
                 const float* viewRight);
void Vec3Cross(const float* a, const float* b, float* out);
