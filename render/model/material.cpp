/*
 * Keeps a material's colours as bytes and its device description as floats, and brings the device
 * copy up to date when the material is used. Acquire creates the device material if needed, tints
 * it by the scene light, fetches the texture handle and sends the description when dirty is set;
 * Release ends that use. ReleaseDirectXObjects drops the device side but keeps the bytes, from
 * which a later Acquire can build it again.
 */
#include "render/model/material.h"

#include <cstring>

#include "core/error_report.h"
#include "render/model/model_stream.h"
#include "platform/d3d/d3d_device.h"
#include "render/framework/d3d_app.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/render_context.h"
#include "render/framework/render_device.h"
#include "render/model/scene_light_colors.h"
#include "render/model/texture.h"

namespace {

constexpr float kChannel = 0.003921569f;  // 1 / 255

D3DCOLORVALUE Colour(const uint8_t (&rgb)[3], float alpha) {
  return {rgb[0] * kChannel, rgb[1] * kChannel, rgb[2] * kChannel, alpha};
}

// A colour channel as a byte, truncated; an emissive factor above 1 or below
// 0 can carry the channel out of range, which saturates.
uint8_t ChannelByte(float channel) {
  float scaled = channel * 255.0f;
  // The negated test also turns NaN into 0.
  if (!(scaled > 0.0f)) return 0;
  return scaled >= 255.0f ? 255 : uint8_t(scaled);
}

// Indices 0 to 2 are used as the ambient light and 3 to 5 as the sunlight, each in red, green,
// blue order.
uint8_t LightByte(int index) { return uint8_t(SceneLightColors[index]); }

}  // namespace

CMaterial::CMaterial() {
  description.rampSize = 1;
}

CMaterial::~CMaterial() { ReleaseDirectXObjects(); }

int CMaterial::Read(ModelStream& stream, TamrelFile* textureArchive) {
  archive = textureArchive;
  name = stream.String();
  textured = stream.Int32() & 1;
  if (textured) {
    std::string path = stream.String();
    // Textures are looked up by bare file name: "A\B" becomes "B", and a path without a backslash
    // is kept whole.
    size_t slash = path.rfind('\\');
    std::string entry = slash == std::string::npos ? path : path.substr(slash + 1);
    // Checked before the lookup so that a broken name from a failed read is never registered.
    if (!stream.Good()) return 0;
    texture = FindOrCreateTexture(entry.c_str());
  }
  for (uint8_t* colour : {ambient, diffuse, specular}) {
    for (int c = 0; c < 3; ++c) colour[c] = stream.Byte();
  }
  emissiveFactor = stream.Float();
  transparency = stream.Float();
  if (textured) texture->transparency = transparency;
  if (transparency > 0.0f) std::memset(specular, 0, sizeof specular);
  dirty = 1;
  return stream.Good() ? 1 : 0;
}

CTexture* CMaterial::FindOrCreateTexture(const char* textureName) {
  // Textures are shared by name; one that exists already keeps the archive it was given first.
  if (CTexture* existing = FindTexture(textureName)) return existing;
  CTexture* created = RegisterTexture(textureName);
  created->SetArchive(archive);
  return created;
}

void CMaterial::Prepare(int32_t ramp) {
  if (emissiveFactor != 0.0f) {
    description.diffuse = Colour(diffuse, description.diffuse.a);
    description.diffuse.r *= emissiveFactor;
    description.diffuse.g *= emissiveFactor;
    description.diffuse.b *= emissiveFactor;
  } else {
    // CreateMaterial copies the ramp size into the description, so Prepare has to run before the
    // material is created.
    rampSize = ramp;
  }
  dirty = 1;
}

int CMaterial::CreateMaterial() {
  // Deletes the previous device material, if there is one, before its handle is overwritten.
  ReleaseDirectXObjects();
  platform::d3d::Device* device = RenderDevice();
  platform::d3d::Result result = device ? device->CreateMaterial(&handle) : platform::d3d::kErrMaterialCreateFailed;
  if (result != platform::d3d::kOk) {
    handle = 0;
    ReportError("D3D CreateMaterial Error.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  deviceMaterial = handle;
  description.power = 20.0f;
  description.ambient = Colour(ambient, 0.0f);
  description.specular = Colour(specular, 0.0f);
  description.diffuse = Colour(diffuse, 0.0f);
  description.emissive = {description.diffuse.r * emissiveFactor, description.diffuse.g * emissiveFactor,
                          description.diffuse.b * emissiveFactor, 0.0f};
  bool alphaInTexture = textured && D3DApp.Info.ThisTextureFormat.AlphaBPP != 0;
  // When the texture format has alpha bits the material stays opaque here; otherwise a
  // transparency of 0.25 gives an alpha of 0.75.
  description.diffuse.a = alphaInTexture ? 1.0f : 1.0f - transparency;
  description.textureHandle = 0;
  description.rampSize = uint32_t(rampSize);
  created = 1;
  if (!SetDescription()) return 0;
  dirty = 0;
  return 1;
}

bool CMaterial::LightChanged() const {
  for (int i = 0; i < 6; ++i) {
    if (LightByte(i) != tintCache[i]) return true;
  }
  return false;
}

// Works from the diffuse bytes, not from the last result, so repeated tints do not build up. The
// caller has to send the description afterwards.
void CMaterial::ApplyLightTint() {
  description.ambient = {0, 0, 0, description.ambient.a};
  description.specular = {0, 0, 0, description.specular.a};
  float* channels[3] = {&description.diffuse.r, &description.diffuse.g, &description.diffuse.b};
  // Sunlight fills part of what the ambient light leaves, so the factor cannot pass 1: ambient 102
  // (0.4) and sun 51 (0.2) give 0.4 + 0.6 * 0.2 = 0.52.
  for (int c = 0; c < 3; ++c) {
    float ambientLight = LightByte(c) * kChannel;
    float sunLight = LightByte(3 + c) * kChannel;
    *channels[c] = diffuse[c] * kChannel * (ambientLight + (1.0f - ambientLight) * sunLight);
  }
  for (int i = 0; i < 6; ++i) tintCache[i] = LightByte(i);
}

int CMaterial::SetDescription() {
  platform::d3d::Device* device = RenderDevice();
  platform::d3d::Result result =
      device ? device->SetMaterial(deviceMaterial, description) : platform::d3d::kErrMaterialSetDataFailed;
  if (result != platform::d3d::kOk) {
    ReportError("D3D SetMaterial Error.\n%s", D3DAppErrorToString(result));
    return 0;
  }
  return 1;
}

// Each success must be matched by one Release; on 0 no use is held. Creation and tinting happen
// only for the first user, so the tint does not change under lists that are already queued.
int CMaterial::Acquire() {
  if (useCount == 0) {
    if (!created && !CreateMaterial()) return 0;
    if (tint && LightChanged()) {
      ApplyLightTint();
      dirty = 1;
    }
  }
  D3DTEXTUREHANDLE textureHandle = 0;
  if (textured) {
    if (!texture->Acquire()) return 0;
    textureHandle = texture->GetHandle();
  }
  // The texture may return another handle than last time, and the device material must then be
  // sent again.
  if (textureHandle != description.textureHandle) {
    description.textureHandle = textureHandle;
    dirty = 1;
  }
  if (dirty) {
    if (!SetDescription()) {
      // Undoes the texture's Acquire above, since the caller will not call Release after a
      // failure.
      if (textured) texture->ReleaseUse();
      return 0;
    }
    dirty = 0;
  }
  ++useCount;
  return 1;
}

void CMaterial::Release() {
  if (textured) texture->ReleaseUse();
  --useCount;
}

// Clearing created makes the next first Acquire build the device material anew. The use count is
// left alone.
void CMaterial::ReleaseDirectXObjects() {
  if (deviceMaterial && RenderDevice()) RenderDevice()->DeleteMaterial(deviceMaterial);
  deviceMaterial = 0;
  handle = 0;
  description.textureHandle = 0;
  created = 0;
}

// Changes the description only; the dirty flag has the next Acquire send it. Channels that already
// match are skipped, so setting the same colour again costs no device call.
void CMaterial::SetDiffuse(uint8_t red, uint8_t green, uint8_t blue) {
  const uint8_t wanted[3] = {red, green, blue};
  float* floats[3] = {&description.diffuse.r, &description.diffuse.g, &description.diffuse.b};
  float* emissive[3] = {&description.emissive.r, &description.emissive.g, &description.emissive.b};
  for (int c = 0; c < 3; ++c) {
    if (diffuse[c] == wanted[c]) continue;
    diffuse[c] = wanted[c];
    *floats[c] = wanted[c] * kChannel;
    *emissive[c] = *floats[c] * emissiveFactor;
    dirty = 1;
  }
}

// Clears the bytes as well as the description, because CreateMaterial rebuilds the description
// from the bytes.
void CMaterial::SetBlackAmbientAndSpecular() {
  for (uint8_t* colour : {ambient, specular}) {
    for (int c = 0; c < 3; ++c) {
      if (colour[c] == 0) continue;
      colour[c] = 0;
      dirty = 1;
    }
  }
  description.ambient = {0, 0, 0, description.ambient.a};
  description.specular = {0, 0, 0, description.specular.a};
}

void CMaterial::GetLitColour(uint8_t& red, uint8_t& green, uint8_t& blue) {
  if (pRenderContext->bMono) {
    red = green = blue = 255;
    return;
  }
  if (tint && LightChanged()) {
    ApplyLightTint();
    description.diffuse.a = 1.0f;
    // Sent at once because ApplyLightTint has refreshed tintCache: the next Acquire would see no
    // change of light and leave the old colour on the device.
    if (deviceMaterial) SetDescription();
  }
  red = ChannelByte(description.diffuse.r);
  green = ChannelByte(description.diffuse.g);
  blue = ChannelByte(description.diffuse.b);
}
