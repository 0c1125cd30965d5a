#pragma once
// One named surface of a model file: three colours, an emissive factor, a
// transparency and optionally a texture. The material owns one device
// material, made lazily on its first use and set again whenever the
// description changed. Geometry acquires the material for a draw and
// releases it afterwards; terrain and sky materials also follow the scene's
// ambient and sun colours (the light tint).

#include <cstdint>
#include <string>

#include "render/framework/d3d_records.h"

class CTexture;
class ModelStream;
class TamrelFile;

class CMaterial {
 public:
  // Bytes of the shortest record: an empty name, the flags, nine colour
  // bytes and two floats.
  static constexpr size_t kMinRecordBytes = 1 + 4 + 9 + 8;

  CMaterial();
  ~CMaterial();
  CMaterial(const CMaterial&) = delete;
  CMaterial& operator=(const CMaterial&) = delete;

  int Read(ModelStream& stream, TamrelFile* archive);
  const char* GetName() const { return name.c_str(); }
  void Prepare(int32_t ramp);
  int CreateMaterial();
  int Acquire();
  void Release();
  void ReleaseDirectXObjects();
  // The diffuse colour bytes with their floats (byte / 255) and the emissive
  // colour (diffuse times the emissive factor); marks the material changed
  // when a component changes.
  void SetDiffuse(uint8_t red, uint8_t green, uint8_t blue);
  // Black ambient and specular colours, marking the material changed when
  // they were not.
  void SetBlackAmbientAndSpecular();
  void GetLitColour(uint8_t& red, uint8_t& green, uint8_t& blue);
  // The texture registered under this name, or a new one that reads from
  // this material's archive.
  CTexture* FindOrCreateTexture(const char* textureName);

  std::string name;
  CTexture* texture = nullptr;  // shared, in the global texture list
  uint8_t ambient[3] = {0, 0, 0};
  uint8_t specular[3] = {0, 0, 0};
  uint8_t diffuse[3] = {0, 0, 0};
  int32_t rampSize = 1;
  int32_t textured = 0;
  float emissiveFactor = 0.0f;
  float transparency = 0.0f;
  int32_t created = 0;
  int32_t tint = 0;
  int32_t useCount = 0;
  uint8_t tintCache[6] = {0, 0, 0, 0, 0, 0};
  D3DMATERIALHANDLE deviceMaterial = 0;  // the device's material object
  D3DMATERIALHANDLE handle = 0;
  D3DMATERIAL description{};
  TamrelFile* archive = nullptr;
  int32_t dirty = 0;

 private:
  bool LightChanged() const;
  void ApplyLightTint();
  int SetDescription();
};
