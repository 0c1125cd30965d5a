#pragma once
// The view matrix of the 3D view from the world's camera. The camera is given
// in simulation axes (x north, y east, z down); the matrix works in render
// axes (x east, y up, z north), row vectors.

struct ViewMatrixRows {
  float m[4][4];
};

// Columns 1-3 are the camera's right, up (right x forward) and forward
// vectors in render axes; the fourth row is (-P.R, -P.U, -P.F).
ViewMatrixRows BuildViewMatrix(const float position[3], const float forward[3], const float right[3]);
