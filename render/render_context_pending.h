#pragma once
// The fields of the shared rendering context and of the device that the
// model code reads, until the framework's own context is in the tree.

#include <cstddef>
#include <cstdint>

#include "render/d3d_records.h"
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

// Texture surfaces and texture memory.
namespace pending_device {
struct Surface {
  int width = 0, height = 0, pitch = 0;
  bool palettized = false;
  bool inVideoMemory = false;
  bool lost = false;
  uint32_t videoBytes = 0;
};
Surface* LoadBmp8Texture(TamrelFile* archive, const char* name, int& colourKeyed, int& keyIndex, int alpha);
Surface* HalveSurface(Surface* source);
void SetTextureSize(const char* name, int width, int height, bool palettized);
// Free texture memory in bytes; a video surface takes height x pitch of it.
uint32_t FreeTextureMemory();
void SetTextureMemory(uint32_t bytes);
// Null with outOfMemory set when the budget cannot hold the surface.
Surface* CreateVideoSurface(const Surface& source, bool& outOfMemory);
void ReleaseSurface(Surface* surface);
int CreateTextureHandle(Surface* surface, D3DTEXTUREHANDLE& handle);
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
