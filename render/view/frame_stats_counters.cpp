/*
 * Turns a clock and a running triangle count into rates once every hundred frames and formats them
 * as text. Each measurement uses the differences from the previous one, so Reset must supply the
 * starting clock before the first Count.
 */
#include "render/view/frame_stats_counters.h"

#include <cstdio>

void FrameStatsCounters::Reset(int32_t clockMs) {
  LastClock = clockMs;
  FrameCounter = 0;
  FramesMeasured = 0;
  LastTriangles = 0;
  FramesPerSecond = 0;
  TrianglesPerSecond = 0;
}

bool FrameStatsCounters::Count(int32_t clockMs, uint32_t trianglesDrawn) {
  ++FrameCounter;
  ++FramesMeasured;
  if (FrameCounter < 100) return false;
  FrameCounter = 0;
  float seconds = static_cast<float>(clockMs - LastClock) * 0.001f;
  LastClock = clockMs;
  // Unsigned subtraction stays right if the running count wraps once. For 50000 triangles in 2.5
  // seconds, the hundred frames give 40 frames and 20000 triangles per second.
  uint32_t triangles = trianglesDrawn - LastTriangles;
  LastTriangles = trianglesDrawn;
  if (seconds <= 0) seconds = 0.001f;  // two measurements within one millisecond
  FramesPerSecond = static_cast<float>(FramesMeasured) / seconds;
  FramesMeasured = 0;
  TrianglesPerSecond = static_cast<int32_t>(static_cast<float>(triangles) / seconds);
  return true;
}

std::string FrameRateText(float framesPerSecond, int32_t trianglesPerSecond) {
  char fps[40] = "";
  char tps[40] = "";
  if (framesPerSecond > 0) {
    // Works in whole hundredths, cut rather than rounded; 4007 prints as 40.07, the %02d keeping
    // the zero.
    int n = static_cast<int>(framesPerSecond * 100);
    std::snprintf(fps, sizeof(fps), "%d.%02d fps   ", n / 100, n % 100);
  }
  if (trianglesPerSecond >= 1) std::snprintf(tps, sizeof(tps), "%ld tps   ", static_cast<long>(trianglesPerSecond));
  return std::string(fps) + tps;
}

std::string ModeInfoText(bool fullscreen, int width, int height, int bpp, bool mono) {
  char text[64];
  const char* model = mono ? "MONO" : "RGB";
  if (fullscreen) {
    std::snprintf(text, sizeof(text), "%dx%dx%d (%s)", width, height, bpp, model);
  } else {
    std::snprintf(text, sizeof(text), "%dx%d (%s)", width, height, model);
  }
  return text;
}
