// The world's device state: the nine prebuilt state buffers of the pass, the
// sun or moon light, and the one-off buffers that set the ambient light, the
// fog colour and the fog range.

#include <algorithm>

#include "core/error_report.h"
#include "core/game.h"
#include "platform/d3d/d3d_device.h"
#include "platform/d3d/instruction_writer.h"
#include "render/land/land_instance.h"
#include "render/model/model.h"
#include "render/framework/render_device.h"
#include "render/model/scene_light_colors.h"
#include "render/sky/sky_instance.h"
#include "render/model/texture.h"
#include "render/model/visual_instance.h"
#include "render/world/world.h"

using namespace platform::d3d;

namespace {

// The instructions of one state buffer, EXIT included.
InstructionWriter StateInstructions(StateBufferIndex index, uint32_t worldMatrix) {
  InstructionWriter writer;
  switch (index) {
    case WorldMatrixBuffer:
      // The matrix handle is written into the buffer itself, so the buffer has to be built again
      // whenever the view's hWorld changes.
      writer.States(kOpStateTransform, {{kTransformWorld, worldMatrix}});
      break;
    case FlatBuffer:
      writer.States(kOpStateRender, {{kRenderShadeMode, kShadeFlat}});
      break;
    case GouraudBuffer:
      writer.States(kOpStateRender, {{kRenderShadeMode, kShadeGouraud}});
      break;
    case FogOffBuffer:
      writer.States(kOpStateRender, {{kRenderFogEnable, 0}});
      break;
    case FogOnBuffer:
      writer.States(kOpStateRender, {{kRenderFogEnable, 1}});
      break;
    case OpaqueBlendBuffer:
      // Source times one plus destination times zero: the drawn pixel simply replaces what was
      // there.
      writer.States(kOpStateRender, {{kRenderDestBlend, kBlendZero}, {kRenderSrcBlend, kBlendOne}});
      break;
    case AlphaTestBuffer:
      writer.States(kOpStateRender, {{kRenderDestBlend, kBlendBothSrcAlpha}, {kRenderAlphaTestEnable, 1}});
      break;
    case BlendOffBuffer:
      writer.States(kOpStateRender, {{kRenderAlphaBlendEnable, 0}});
      break;
    case BlendOnBuffer:
      writer.States(kOpStateRender, {{kRenderAlphaBlendEnable, 1}});
      break;
    // The count is not a buffer; it is listed only to complete the switch and would give a buffer
    // holding nothing but EXIT.
    case kStateBufferCount:
      break;
  }
  writer.Exit();
  return writer;
}

// What a one-off buffer's operation reports when its scene fails.
struct OneOffMessages {
  const char* beginFailed;
  const char* executeFailed;
  const char* endFailed;
};

// Builds a one-off buffer, executes it unclipped in a scene of its own and
// releases it. Create and lock failures return 0 silently; the others report
// the operation's message.
int ExecuteOneOff(Device* device, const InstructionWriter& writer, const OneOffMessages& messages) {
  if (!device) return 0;
  // The local pointer keeps the buffer alive until the function returns, which is after the scene
  // has ended, and frees it on every path.
  std::unique_ptr<ExecuteBuffer> buffer = MakeInstructionBuffer(*device, writer);
  if (!buffer) return 0;
  // Scenes do not nest in Direct3D, so the operations built on this function must be called
  // outside the frame's own scene.
  if (device->BeginScene() != kOk) {
    ReportError("%s", messages.beginFailed);
    return 0;
  }
  if (device->Execute(*buffer, kExecuteUnclipped) != kOk) {
    ReportError("%s", messages.executeFailed);
    // The scene is open at this point; left open, it would make the next BeginScene fail.
    device->EndScene();
    return 0;
  }
  if (device->EndScene() != kOk) {
    ReportError("%s", messages.endFailed);
    return 0;
  }
  return 1;
}

}  // namespace

platform::d3d::Device* CWorld::SceneDevice() const { return pView ? pView->pDevice : nullptr; }

int CWorld::BuildStateBuffer(StateBufferIndex index) {
  platform::d3d::Device* device = SceneDevice();
  if (!device) return 0;
  // A device implies a view, so pView can be used here. The assignment frees any earlier buffer in
  // the slot, and a failed build leaves the slot null.
  StateBuffers[index] = MakeInstructionBuffer(*device, StateInstructions(index, pView->hWorld));
  return StateBuffers[index] != nullptr;
}

int CWorld::SetSunLightObject() {
  platform::d3d::Device* device = SceneDevice();
  if (!device) return 0;
  // The description is created on first use and then kept, so later changes of colour or direction
  // rewrite the same one.
  if (!pSunLight) pSunLight = std::make_unique<LightDesc>();
  // Maps 0 to 255 onto 0 to 1: 255 gives 1.0 and 51 gives 0.2.
  pSunLight->color = {SunColor[0] / 255.0f, SunColor[1] / 255.0f, SunColor[2] / 255.0f, 1.0f};
  std::copy(SunDirection, SunDirection + 3, pSunLight->direction);
  return device->SetLight(*pSunLight) == kOk;
}

int CWorld::CreateStateBuffers() {
  for (int index = 0; index < kStateBufferCount; ++index) {
    // Buffers built before the failure stay in their slots until ReleaseStateBuffers or a rebuild
    // replaces them.
    if (!BuildStateBuffer(StateBufferIndex(index))) return 0;
  }
  if (!SetSunLightObject()) return 0;
  platform::d3d::Device* device = SceneDevice();
  // The device cannot be null here, because SetSunLightObject has just succeeded with it. The
  // shading buffers executed below were built by the loop above.
  if (device->BeginScene() != kOk) {
    ReportError("Could not begin the scene to set the initial shading state.");
    return 0;
  }
  // Without a game object the shading falls back to flat.
  const StateBufferIndex shading = pGame && pGame->bGouraudShading ? GouraudBuffer : FlatBuffer;
  if (device->Execute(*StateBuffers[shading], kExecuteUnclipped) != kOk) {
    ReportError("Could not set the initial shading for rendering");
    device->EndScene();
    return 0;
  }
  if (device->EndScene() != kOk) {
    ReportError("Could not end the scene which set the initial shading state.");
    return 0;
  }
  return 1;
}

void CWorld::ReleaseStateBuffers() {
  // The slots become null, so CreateStateBuffers has to run again before a state buffer can be
  // executed.
  for (auto& buffer : StateBuffers) buffer.reset();
  // The visuals hold device buffers of their own. Only those are released; the visuals stay in
  // their lists.
  for (auto* node = LandList.pHead; node; node = node->pNext) node->pItem->ReleaseBuffers();
  for (auto* node = ShadowList.pHead; node; node = node->pNext) node->pItem->ReleaseBuffers();
  for (auto* node = TargetList.pHead; node; node = node->pNext) node->pItem->ReleaseBuffers();
  for (auto* node = MovingList.pHead; node; node = node->pNext) node->pItem->ReleaseBuffers();
  for (auto* node = SkyList.pHead; node; node = node->pNext) node->pItem->ReleaseBuffers();
}

void CWorld::ReleaseModelBuffers() {
  for (auto* node = Models.pHead; node; node = node->pNext) node->pItem->ReleaseDirectXObjects();
  // Textures are unloaded but not deleted, unlike in Clear, and the models stay listed as well.
  UnloadAllTextures();
}

void CWorld::ReleaseSunLight() {
  // Needs the view's device, so this must run while pDevice is still set; otherwise only the
  // description is dropped. SunColor and SunDirection survive, and the next SetSunLightObject
  // rebuilds the light from them.
  if (platform::d3d::Device* device = SceneDevice()) device->RemoveLight();
  pSunLight.reset();
}

int CWorld::SetAmbientLight(int32_t red, int32_t green, int32_t blue) {
  // The clamp protects the packing below: a red of 300 would spill into the top byte, and a
  // negative value would set bits belonging to the other components.
  red = std::clamp(red, 0, 255);
  green = std::clamp(green, 0, 255);
  blue = std::clamp(blue, 0, 255);
  // Entries 0 to 2 hold the ambient colour, 3 to 5 that of the sun. These are stored even when
  // there is no device and the call returns 0.
  SceneLightColors[0] = red;
  SceneLightColors[1] = green;
  SceneLightColors[2] = blue;
  InstructionWriter writer;
  // Packed as 0x00RRGGBB: 64, 32, 16 becomes 0x402010.
  writer.States(kOpStateLight, {{kLightAmbient, uint32_t(red << 16 | green << 8 | blue)}});
  writer.Exit();
  return ExecuteOneOff(SceneDevice(), writer,
                       {"Could not begin the scene to set the ambient light level.",
                        "Could not set the ambient light level",
                        "Could not end the scene which set the ambient light level."});
}

int CWorld::ApplyFogColor() {
  InstructionWriter writer;
  writer.States(kOpStateRender, {{kRenderFogColor, pGame->FogColor}});
  writer.Exit();
  return ExecuteOneOff(SceneDevice(), writer,
                       {"Could not begin the scene to set the new fog color.", "Could not set the new fog color",
                        "Could not end the scene which set the fog color."});
}

int CWorld::ApplyFogRange() {
  // Monochrome mode overrides the fog setting. The render state and the light state below both
  // follow this one flag, so they cannot disagree.
  const bool fog = pGame->bFogEnabled && !pGame->bMono;
  InstructionWriter writer;
  writer.States(kOpStateRender, {{kRenderFogEnable, fog ? 1u : 0u}});
  writer.States(kOpStateLight, {{kLightFogMode, fog ? kFogLinear : kFogNone},
                                {kLightFogStart, FloatBits(pGame->FogStart)},
                                {kLightFogEnd, FloatBits(pGame->FogEnd)}});
  writer.Exit();
  return ExecuteOneOff(SceneDevice(), writer,
                       {"Could not begin the scene to set the new fog envelope.", "Could not set the new fog envelope",
                        "Could not end the scene which set the fog envelope."});
}

int CWorld::SetSunLight(float north, float east, float down, int32_t red, int32_t green, int32_t blue) {
  SunColor[0] = red;
  SunColor[1] = green;
  SunColor[2] = blue;
  // Converts to render axes: light travelling straight down, (0, 0, 1), becomes (0, -1, 0), the
  // default of SunDirection.
  SunDirection[0] = east;
  SunDirection[1] = -down;
  SunDirection[2] = north;
  // Colour and direction are already stored, so if this fails for want of a device, a later
  // CreateStateBuffers still applies them. The shared scene colours change only once the device
  // has taken the light.
  if (!SetSunLightObject()) return 0;
  SceneLightColors[3] = red;
  SceneLightColors[4] = green;
  SceneLightColors[5] = blue;
  return 1;
}

int CWorld::SetBackgroundColor(int32_t red, int32_t green, int32_t blue) {
  platform::d3d::Device* device = SceneDevice();
  if (!device || !pView->hBackgroundMaterial) return 0;
  // The cast keeps the low byte: 300 becomes 44, or about 0.17.
  const ColorValue colour{uint8_t(red) / 255.0f, uint8_t(green) / 255.0f, uint8_t(blue) / 255.0f, 1.0f};
  MaterialDesc material;
  material.diffuse = material.ambient = material.specular = colour;
  material.rampSize = 1;
  // Only the contents behind the existing handle change, so the handle stays valid for whatever
  // already uses it.
  return device->SetMaterial(pView->hBackgroundMaterial, material) == kOk;
}
