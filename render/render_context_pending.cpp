#include "render/render_context_pending.h"

#include <map>
#include <string>

RenderContextStates& ContextStates() {
  static RenderContextStates states;
  return states;
}
TextureFormatInfo ThisTextureFormatInfo;

namespace pending_device {
namespace {
std::map<D3DMATERIALHANDLE, D3DMATERIAL>& Materials() {
  static std::map<D3DMATERIALHANDLE, D3DMATERIAL> materials;
  return materials;
}
D3DMATERIALHANDLE next = 1;
}  // namespace

int CreateMaterial(D3DMATERIALHANDLE& material, D3DMATERIALHANDLE& handle) {
  material = handle = next++;
  Materials()[material] = {};
  return 1;
}
int SetMaterial(D3DMATERIALHANDLE material, const D3DMATERIAL& description) {
  auto found = Materials().find(material);
  if (found == Materials().end()) return 0;
  found->second = description;
  return 1;
}
void ReleaseMaterial(D3DMATERIALHANDLE material) { Materials().erase(material); }
const D3DMATERIAL* FindMaterial(D3DMATERIALHANDLE handle) {
  auto found = Materials().find(handle);
  return found == Materials().end() ? nullptr : &found->second;
}
}  // namespace pending_device

namespace pending_device {
namespace {
uint32_t textureMemory = 4u << 20;
D3DTEXTUREHANDLE nextTexture = 1;
}  // namespace

std::map<std::string, Surface>& Sizes() {
  static std::map<std::string, Surface> sizes;
  return sizes;
}
void SetTextureSize(const char* name, int width, int height, bool palettized) {
  Surface& s = Sizes()[name];
  s.width = width;
  s.height = height;
  s.pitch = palettized ? width : width * 2;
  s.palettized = palettized;
}
Surface* LoadBmp8Texture(TamrelFile* archive, const char* name, int& colourKeyed, int& keyIndex, int alpha) {
  if (!archive) return nullptr;
  auto found = Sizes().find(name);
  if (found == Sizes().end()) return nullptr;
  auto* surface = new Surface(found->second);
  colourKeyed = 0;
  keyIndex = 0;
  return surface;
}
Surface* HalveSurface(Surface* source) {
  auto* half = new Surface(*source);
  half->width /= 2;
  half->height /= 2;
  half->pitch /= 2;
  delete source;
  return half;
}
uint32_t FreeTextureMemory() { return textureMemory; }
void SetTextureMemory(uint32_t bytes) { textureMemory = bytes; }
Surface* CreateVideoSurface(const Surface& source, bool& outOfMemory) {
  uint32_t bytes = uint32_t(source.height * source.pitch);
  outOfMemory = bytes > textureMemory;
  if (outOfMemory) return nullptr;
  auto* surface = new Surface(source);
  surface->inVideoMemory = true;
  surface->videoBytes = bytes;
  textureMemory -= bytes;
  return surface;
}
void ReleaseSurface(Surface* surface) {
  if (!surface) return;
  textureMemory += surface->videoBytes;
  delete surface;
}
int CreateTextureHandle(Surface*, D3DTEXTUREHANDLE& handle) {
  handle = nextTexture++;
  return 1;
}
}  // namespace pending_device

namespace pending_device {
ExecuteBuffer* CreateExecuteBuffer(uint32_t size) {
  auto* buffer = new ExecuteBuffer;
  buffer->bytes.assign(size, 0);
  return buffer;
}
void ReleaseExecuteBuffer(ExecuteBuffer* buffer) { delete buffer; }
std::vector<Executed>& ExecutedBuffers() {
  static std::vector<Executed> executed;
  return executed;
}
int Execute(ExecuteBuffer* buffer, uint32_t flags) {
  ExecutedBuffers().push_back({buffer->bytes, buffer->vertexCount, buffer->instructionOffset, buffer->instructionLength, flags});
  return 1;
}
namespace {
D3DMATRIXHANDLE nextMatrix = 1;
}
int CreateMatrix(D3DMATRIXHANDLE& handle) {
  handle = nextMatrix++;
  return 1;
}
int SetMatrix(D3DMATRIXHANDLE, const D3DMATRIX&) { return 1; }
void DeleteMatrix(D3DMATRIXHANDLE) {}
}  // namespace pending_device
