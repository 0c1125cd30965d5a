#pragma once
// The one rendering context shared by the renderer, the cockpit, the flight
// models and the set-up page; made by the shell at start-up.

#include <cstdint>

struct RenderContext {
  float FrameTime = 0;  // frame time t, written by the execute list
  int32_t bMono = 0;
  int32_t MaxVertexCount = 0;
  int32_t MaxBufferSize = 0;
  int32_t bLowVideoMemory = 0;
  int32_t Detail[4] = {};
  int32_t bFogEnabled = 0;
  int32_t bSecondCard = 0;
  int32_t bZBufferOn = 0;
  int32_t bPrefer4444 = 1;
  int32_t bHardware = 0;
  int32_t bHas4444 = 0;
};

extern RenderContext* pRenderContext;
