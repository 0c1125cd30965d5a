#pragma once
// The numbers and records of the 3D device's execute buffers: instruction
// opcodes, state numbers and their values, record layouts and result codes.
// The renderer writes these bytes; the device reads them back field by field.

#include <cstdint>

#include "platform/surface/rect.h"

namespace platform::d3d {

// ---- Result codes ---------------------------------------------------------

using Result = int32_t;

constexpr Result kOk = 0;
constexpr Result kErrOutOfMemory = int32_t(0x8007000Eu);
constexpr Result kErrInvalidParams = int32_t(0x80070057u);

constexpr Result DeviceError(int code) { return int32_t(0x88760000u + uint32_t(code)); }
constexpr Result kErrExecuteCreateFailed = DeviceError(710);
constexpr Result kErrExecuteLockFailed = DeviceError(712);
constexpr Result kErrExecuteUnlockFailed = DeviceError(713);
constexpr Result kErrExecuteLocked = DeviceError(714);
constexpr Result kErrExecuteNotLocked = DeviceError(715);
constexpr Result kErrExecuteFailed = DeviceError(716);
constexpr Result kErrExecuteClippedFailed = DeviceError(717);
constexpr Result kErrTextureCreateFailed = DeviceError(721);
constexpr Result kErrTextureDestroyFailed = DeviceError(722);
constexpr Result kErrTextureLoadFailed = DeviceError(725);
constexpr Result kErrMatrixCreateFailed = DeviceError(730);
constexpr Result kErrMatrixDestroyFailed = DeviceError(731);
constexpr Result kErrMatrixSetDataFailed = DeviceError(732);
constexpr Result kErrSetViewportDataFailed = DeviceError(734);
constexpr Result kErrMaterialCreateFailed = DeviceError(750);
constexpr Result kErrMaterialDestroyFailed = DeviceError(751);
constexpr Result kErrMaterialSetDataFailed = DeviceError(752);
constexpr Result kErrLightSetFailed = DeviceError(760);
constexpr Result kErrSceneInScene = DeviceError(780);
constexpr Result kErrSceneNotInScene = DeviceError(781);

// ---- Instructions ---------------------------------------------------------

// Every instruction is a 4-byte header (opcode, record size, 16-bit record
// count) followed by `count` records of `size` bytes.
constexpr int kInstructionHeaderSize = 4;

enum Opcode : uint8_t {
  kOpTriangle = 3,
  kOpStateTransform = 6,
  kOpStateLight = 7,
  kOpStateRender = 8,
  kOpProcessVertices = 9,
  kOpExit = 11,
};

constexpr int kStateRecordSize = 8;            // state number u32, value u32 or f32
constexpr int kProcessVerticesRecordSize = 16;  // flags u32, start u16, dest u16, count u32, reserved u32
constexpr int kTriangleRecordSize = 8;         // three u16 indices, u16 flags
constexpr int kVertexSize = 32;

// The three 32-byte vertex layouts, by byte offset of each float or colour:
//   untransformed, lit by the device:  x y z  nx ny nz  tu tv
//   untransformed, coloured:            x y z  reserved colour specular  tu tv
//   screen-space, coloured:             sx sy sz rhw  colour specular  tu tv
// Colours are 0xAARRGGBB.

// Transform states.
enum TransformState : uint32_t {
  kTransformWorld = 1,
  kTransformView = 2,
  kTransformProjection = 3,
};

// Light states.
enum LightState : uint32_t {
  kLightMaterial = 1,
  kLightAmbient = 2,
  kLightFogMode = 4,
  kLightFogStart = 5,
  kLightFogEnd = 6,
};

// Render states.
enum RenderStateType : uint32_t {
  kRenderTextureHandle = 1,
  kRenderAntialias = 2,
  kRenderTexturePerspective = 4,
  kRenderZEnable = 7,
  kRenderFillMode = 8,
  kRenderShadeMode = 9,
  kRenderZWriteEnable = 14,
  kRenderAlphaTestEnable = 15,
  kRenderLastPixel = 16,
  kRenderTextureMag = 17,
  kRenderTextureMin = 18,
  kRenderSrcBlend = 19,
  kRenderDestBlend = 20,
  kRenderTextureMapBlend = 21,
  kRenderCullMode = 22,
  kRenderZFunc = 23,
  kRenderAlphaRef = 24,
  kRenderAlphaFunc = 25,
  kRenderDitherEnable = 26,
  kRenderAlphaBlendEnable = 27,
  kRenderFogEnable = 28,
  kRenderSpecularEnable = 29,
  kRenderFogColor = 34,
};

enum ShadeMode : uint32_t { kShadeFlat = 1, kShadeGouraud = 2 };
enum TextureFilter : uint32_t { kFilterNearest = 1, kFilterLinear = 2 };
enum TextureBlend : uint32_t { kTextureBlendModulate = 2 };  // other modes show the texel alone
enum CullMode : uint32_t { kCullNone = 1, kCullClockwise = 2, kCullCounterClockwise = 3 };
enum Blend : uint32_t {
  kBlendZero = 1,
  kBlendOne = 2,
  kBlendSrcAlpha = 5,
  kBlendInvSrcAlpha = 6,
  kBlendBothSrcAlpha = 12,
};
enum CompareFunc : uint32_t {
  kCmpNever = 1,
  kCmpLess = 2,
  kCmpEqual = 3,
  kCmpLessEqual = 4,
  kCmpGreater = 5,
  kCmpNotEqual = 6,
  kCmpGreaterEqual = 7,
  kCmpAlways = 8,
};
enum FogMode : uint32_t { kFogNone = 0, kFogLinear = 3 };

// Vertex processing (the low three bits of the PROCESSVERTICES flags).
enum ProcessVerticesOp : uint32_t {
  kProcessTransformLight = 0,
  kProcessTransform = 1,
  kProcessCopy = 2,
};
constexpr uint32_t kProcessOpMask = 7;

// Triangle flags: strip markers in the low five bits, edge flags above.
constexpr uint16_t kTriFlagStart = 0;
constexpr uint16_t kTriFlagOdd = 30;
constexpr uint16_t kTriFlagEven = 31;
constexpr uint16_t kTriFlagEdgeEnableTriangle = 0x700;  // edges 1, 2 and 3

// One triangle record: three vertex indices and the flag word.
struct TriangleRecord {
  uint16_t v1, v2, v3;
  uint16_t wFlags;
};
static_assert(sizeof(TriangleRecord) == kTriangleRecordSize);

// Execute flags.
constexpr uint32_t kExecuteClipped = 1;
constexpr uint32_t kExecuteUnclipped = 2;

// Viewport clear flags.
constexpr uint32_t kClearTarget = 1;
constexpr uint32_t kClearZBuffer = 2;

// ---- Records the device is given through calls ------------------------------

// Row-vector convention: a point p becomes p * M; m[row][column].
struct Matrix {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
};

struct ColorValue {
  float r = 0, g = 0, b = 0, a = 0;
};

struct MaterialDesc {
  ColorValue diffuse, ambient, specular, emissive;
  float power = 0;
  uint32_t textureHandle = 0;
  uint32_t rampSize = 0;
};

// The one directional light: `direction` is where the light travels.
struct LightDesc {
  ColorValue color;
  float direction[3] = {0, 0, 1};
};

struct ViewportDesc {
  int x = 0, y = 0, width = 0, height = 0;
  float scaleX = 0, scaleY = 0;
  float maxX = 1, maxY = 1;
};

// Where the vertices and instructions of a buffer are.
struct ExecuteData {
  uint32_t vertexOffset = 0;
  uint32_t vertexCount = 0;
  uint32_t instructionOffset = 0;
  uint32_t instructionLength = 0;
};

using Rect = platform::Rect;

// What the device can do, as the framework's driver description reports it.
struct DeviceCaps {
  uint32_t maxVertexCount = 0;
  uint32_t maxBufferSize = 0;  // 0: no limit
  int zBufferBitDepth = 16;
  bool hardware = true;
  bool rgbColorModel = true;
  bool perspectiveTextures = true;
  bool bilinearFilter = true;
  bool alphaTextures = true;
  bool vertexFog = true;
  bool alphaBlend = true;
};

struct DeviceStats {
  uint32_t trianglesDrawn = 0;
  uint32_t verticesProcessed = 0;
  uint64_t triangleNanoseconds = 0;  // spent assembling and rasterizing triangles
};

}  // namespace platform::d3d
