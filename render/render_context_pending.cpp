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

TextureSetup& Textures3D() {
  static TextureSetup setup;
  return setup;
}

namespace pending_device {
namespace {
D3DTEXTUREHANDLE nextTexture = 1;
}  // namespace
int CreateTexture(platform::Surface* surface, D3DTEXTUREHANDLE& handle) {
  if (!surface) return 0;
  handle = nextTexture++;
  return 1;
}
void DeleteTexture(D3DTEXTUREHANDLE) {}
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
