// The framework's Direct3D device: creation on the back buffer, the texture
// formats of its driver, and the render state applied through an execute
// buffer.

#include "platform/byte_order.h"
#include "platform/d3d/d3d_device.h"
#include "platform/surface/surface.h"
#include "render/framework/d3d_app_state.h"
#include "render/framework/driver_and_mode_choice.h"
#include "render/framework/render_context.h"

namespace d3d = platform::d3d;

namespace {

// Returns true on failure, so callers can leave at once. The code is stored even on success; the
// text changes only on failure. The format needs exactly one %s, for the error's description.
bool DeviceFailed(d3d::Result result, const char* format) {
  D3DAppLastError = static_cast<uint32_t>(result);
  if (result == d3d::kOk) return false;
  D3DAppSetErrorString(format, D3DAppErrorToString(static_cast<uint32_t>(result)));
  return true;
}

// Locks only to learn where the pixels are and unlocks at once; the device goes on using that
// description afterwards. A missing surface, such as no Z-buffer, or a failed lock gives an empty
// one.
platform::PixelBuffer PixelsOf(platform::Surface* surface) {
  platform::PixelBuffer pixels;
  if (!surface || platform::Failed(surface->Lock(nullptr, pixels, platform::LockWait | platform::LockReadOnly))) {
    return {};
  }
  surface->Unlock();
  return pixels;
}

void AddState(platform::ByteWriter& out, uint32_t state, uint32_t value) {
  out.U32(state);
  out.U32(value);
}

void AddFloatState(platform::ByteWriter& out, uint32_t state, float value) {
  out.U32(state);
  out.F32(value);
}

void AddHeader(platform::ByteWriter& out, uint8_t opcode, uint8_t size, uint16_t count) {
  out.U8(opcode);
  out.U8(size);
  out.U16(count);
}

// The 196 bytes of the render-state buffer: 20 render states, 3 light
// states, EXIT.
std::vector<uint8_t> RenderStateInstructions(const D3DAppRenderState& rs, bool driverHasZ) {
  platform::ByteWriter out;
  // The count must equal the AddState calls that follow, or the reader would lose its place. The
  // size adds up as 4 + 20*8 + 4 + 3*8 + 4 = 196 bytes.
  AddHeader(out, d3d::kOpStateRender, d3d::kStateRecordSize, 20);
  AddState(out, d3d::kRenderShadeMode, rs.ShadeMode);
  AddState(out, d3d::kRenderTexturePerspective, rs.bPerspCorrect);
  AddState(out, d3d::kRenderZEnable, rs.bZBufferOn && driverHasZ);
  AddState(out, d3d::kRenderZWriteEnable, rs.bZBufferOn);
  AddState(out, d3d::kRenderZFunc, d3d::kCmpLessEqual);
  AddState(out, d3d::kRenderTextureMag, rs.TextureFilter);
  AddState(out, d3d::kRenderTextureMin, rs.TextureFilter);
  AddState(out, d3d::kRenderTextureMapBlend, rs.TextureBlend);
  AddState(out, d3d::kRenderFillMode, rs.FillMode);
  AddState(out, d3d::kRenderDitherEnable, rs.bDithering);
  AddState(out, d3d::kRenderSpecularEnable, rs.bSpecular);
  AddState(out, d3d::kRenderAntialias, rs.bAntialiasing);
  AddState(out, d3d::kRenderFogEnable, rs.bFogEnabled);
  AddState(out, d3d::kRenderFogColor, rs.FogColor);
  AddState(out, d3d::kRenderAlphaBlendEnable, 0);
  AddState(out, d3d::kRenderLastPixel, 0);
  AddState(out, d3d::kRenderDestBlend, d3d::kBlendZero);
  AddState(out, d3d::kRenderCullMode, d3d::kCullCounterClockwise);
  AddState(out, d3d::kRenderAlphaRef, 0);
  AddState(out, d3d::kRenderAlphaFunc, d3d::kCmpAlways);
  AddHeader(out, d3d::kOpStateLight, d3d::kStateRecordSize, 3);
  // With fog off the mode becomes none, but start and end are still written, so the record keeps
  // its three entries.
  AddState(out, d3d::kLightFogMode, rs.bFogEnabled ? uint32_t(rs.FogMode) : uint32_t(d3d::kFogNone));
  AddFloatState(out, d3d::kLightFogStart, rs.FogStart);
  AddFloatState(out, d3d::kLightFogEnd, rs.FogEnd);
  AddHeader(out, d3d::kOpExit, 0, 0);
  return out.bytes;
}

}  // namespace

void D3DAppBindRenderTarget() {
  D3DAppInfo& app = D3DApp.Info;
  if (!app.pDevice) return;
  // The viewport is read before the target is replaced and set again after, so it survives the
  // rebinding.
  d3d::ViewportDesc viewport = app.pDevice->GetViewport();
  app.pDevice->SetRenderTarget(PixelsOf(app.pBackBuffer), PixelsOf(app.pZBuffer));
  app.pDevice->SetViewport(viewport);
}

int D3DAppCreateDevice(int32_t driver) {
  D3DAppInfo& app = D3DApp.Info;
  D3DAppReleaseDevice();
  // The driver number is not checked here, so callers must pass a valid index.
  const D3DAppDriver& chosen = app.Drivers[driver];
  // A hardware driver needs its back buffer in video memory. The old device is already released by
  // this point, so a refusal leaves none.
  if (chosen.bIsHardware && !app.bBackBufferInVideo) {
    D3DAppSetErrorString("Could not fit the rendering surfaces in video memory for this hardware device.\n");
    return 0;
  }
  app.CurDriver = driver;
  // A copy of the driver's record; SetRenderState later reads its Z-buffer ability from here.
  app.ThisDriver = chosen;
  app.pDevice = new d3d::Device;
  app.pDevice->SetRenderTarget(PixelsOf(app.pBackBuffer), PixelsOf(app.pZBuffer));
  if (app.ThisDriver.bDoesTextures && !D3DAppEnumTextureFormats()) {
    D3DAppReleaseDevice();
    return 0;
  }
  return 1;
}

void D3DAppReleaseDevice() {
  delete D3DApp.Info.pDevice;
  D3DApp.Info.pDevice = nullptr;
}

int D3DAppEnumTextureFormats() {
  D3DAppInfo& app = D3DApp.Info;
  // Starting from zero keeps a second device creation from appending the same formats again.
  app.NumTextureFormats = 0;
  for (platform::PixelFormat format : platform::TextureFormats) D3DAppAddTextureFormat(app, format);
  if (app.NumTextureFormats == 0) {
    D3DAppSetErrorString("Enumeration of texture formats failed.\n%s", D3DAppErrorToString(0x80004005));
    return 0;
  }
  // Without a render context the 4444 preference counts as off.
  D3DAppChooseTextureFormat(app, pRenderContext && pRenderContext->bPrefer4444);
  return 1;
}

int SetRenderState() {
  D3DAppInfo& app = D3DApp.Info;
  // Nothing to apply to yet counts as success, so creation without a device-create callback does
  // not fail here.
  if (!app.pViewport || !app.pDevice) return 1;
  std::vector<uint8_t> instructions = RenderStateInstructions(D3DApp.RenderState, app.ThisDriver.bDoesZBuffer);
  std::unique_ptr<d3d::ExecuteBuffer> buffer = app.pDevice->CreateExecuteBuffer(uint32_t(instructions.size()));
  if (!buffer) {
    DeviceFailed(d3d::kErrExecuteCreateFailed, "CreateExecuteBuffer failed in SetRenderState.\n%s");
    return 0;
  }
  std::span<uint8_t> bytes;
  // The bytes may be written only between Lock and Unlock, and the buffer runs only between
  // BeginScene and EndScene.
  if (DeviceFailed(buffer->Lock(&bytes), "Lock failed on execute buffer in SetRenderState.\n%s")) return 0;
  std::copy(instructions.begin(), instructions.end(), bytes.begin());
  if (DeviceFailed(buffer->Unlock(), "Unlock failed on execute buffer in SetRenderState.\n%s")) return 0;
  buffer->SetExecuteData({0, 0, 0, uint32_t(instructions.size())});
  if (DeviceFailed(app.pDevice->BeginScene(), "BeginScene failed in SetRenderState.\n%s")) return 0;
  if (DeviceFailed(app.pDevice->Execute(*buffer, d3d::kExecuteUnclipped), "Execute failed in SetRenderState.\n%s")) {
    // The scene is closed even after a failed Execute; its result is ignored so that the recorded
    // text stays that of Execute.
    app.pDevice->EndScene();
    return 0;
  }
  return DeviceFailed(app.pDevice->EndScene(), "EndScene failed in SetRenderState.\n%s") ? 0 : 1;
}

int D3DAppGetRenderState(D3DAppRenderState* state) {
  if (state) *state = D3DApp.RenderState;
  return 1;
}

// Stores the state even while rendering is down; D3DAppMakeRenderingObjects applies it when the
// objects are built. Null, or the framework's own record, reapplies what is stored.
int D3DAppSetRenderState(const D3DAppRenderState* state) {
  if (state && state != &D3DApp.RenderState) D3DApp.RenderState = *state;
  return D3DApp.Info.bRenderingIsOK ? SetRenderState() : 1;
}

