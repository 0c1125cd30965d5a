#pragma once
// The fields of the shared rendering context and of the device that the
// model code reads, until the framework's own context is in the tree.

#include <cstddef>
#include <cstdint>

#include "render/d3d_records.h"
#include "platform/surface_desc.h"
#include "render/render_context.h"

class TamrelFile;

// The fields of the rendering context the framework has not filled yet: the
// view's identity world matrix and the seven cached states the batchers set.
struct RenderContextStates {
  int32_t ViewHandle = 0;
  int32_t CurMatrixHandle = 0;
  int32_t CurTextureHandle = -1;
  int32_t CurMaterialHandle = -1;
  int32_t CurTransparency = 0;
  int32_t CurFog = 0;
  int32_t CurBlend = 0;
  int32_t CurShadeMode = 2;
};
RenderContextStates& ContextStates();

// What the model code reads of the framework's current texture format.
struct TextureFormatInfo {
  int32_t AlphaBPP = 0;
  int32_t bDescHasCaps = 1;
};
extern TextureFormatInfo ThisTextureFormatInfo;

// Device material objects.
namespace pending_device {
int CreateMaterial(D3DMATERIALHANDLE& material, D3DMATERIALHANDLE& handle);
int SetMaterial(D3DMATERIALHANDLE material, const D3DMATERIAL& description);
void ReleaseMaterial(D3DMATERIALHANDLE material);
const D3DMATERIAL* FindMaterial(D3DMATERIALHANDLE handle);
}  // namespace pending_device

// Where textures are made: the display device that holds texture surfaces
// and the framework's current texture format.
namespace platform {
class DisplayDevice;
class Surface;
struct TextureSource;
}  // namespace platform
struct TextureSetup {
  platform::DisplayDevice* directDraw = nullptr;
  platform::SurfaceDesc textureFormat;
};
TextureSetup& Textures3D();

// Device textures.
namespace pending_device {
int CreateTexture(platform::Surface* surface, D3DTEXTUREHANDLE& handle);
void DeleteTexture(D3DTEXTUREHANDLE handle);
}  // namespace pending_device

// Execute buffers and matrices.
#include <vector>
namespace pending_device {
struct ExecuteBuffer {
  std::vector<uint8_t> bytes;
  uint32_t vertexCount = 0, instructionOffset = 0, instructionLength = 0;
};
ExecuteBuffer* CreateExecuteBuffer(uint32_t size);
void ReleaseExecuteBuffer(ExecuteBuffer* buffer);
inline size_t ExecuteBufferSize(const ExecuteBuffer* buffer) { return buffer->bytes.size(); }
int Execute(ExecuteBuffer* buffer, uint32_t flags);
int CreateMatrix(D3DMATRIXHANDLE& handle);
int SetMatrix(D3DMATRIXHANDLE handle, const D3DMATRIX& matrix);
void DeleteMatrix(D3DMATRIXHANDLE handle);
struct Executed {
  std::vector<uint8_t> bytes;
  uint32_t vertexCount, instructionOffset, instructionLength, flags;
};
std::vector<Executed>& ExecutedBuffers();
}  // namespace pending_device
