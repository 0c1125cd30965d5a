#pragma once
// A rendering context for the renderer's tests: a hardware driver, 1024
// vertices per execute buffer, shading and transparency switches on; the
// cached states, textures and recorded buffers start empty.

#include <gtest/gtest.h>

#include "render/render_context.h"
#include "render/render_context_pending.h"
#include "render/scene_light_colors.h"
#include "render/texture.h"

namespace kelvo_test {

class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    previous_ = pRenderContext;
    context_.MaxVertexCount = 1024;
    context_.Detail[2] = 1;
    context_.Detail[3] = 1;
    context_.bHardware = 1;
    pRenderContext = &context_;
    ContextStates() = RenderContextStates{};
    ThisTextureFormatInfo = TextureFormatInfo{};
    pending_device::ExecutedBuffers().clear();
  }
  void TearDown() override {
    DeleteAllTextures();
    for (int32_t& slot : SceneLightColors) slot = 0;
    pRenderContext = previous_;
  }

  RenderContext context_;

 private:
  RenderContext* previous_ = nullptr;
};

}  // namespace kelvo_test
