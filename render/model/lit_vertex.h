#pragma once
// The coloured vertex that the device only transforms (land and sky): position,
// a reserved word, colour and specular as 0xAARRGGBB, texture coordinates
// (32 bytes, the size of every vertex of an execute buffer).

#include <cstdint>

struct D3DLVERTEX {
  float x, y, z;
  uint32_t reserved;
  uint32_t color;
  uint32_t specular;
  float tu, tv;
};
static_assert(sizeof(D3DLVERTEX) == 32);
