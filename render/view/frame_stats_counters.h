#pragma once
// The frame statistics' measurement: frames and triangles per second over
// every 100 frames, and the texts that describe them.

#include <cstdint>
#include <string>

struct FrameStatsCounters {
  int32_t FrameCounter = 0;    // frames since the last measurement (0-99)
  int32_t FramesMeasured = 0;  // frames counted for the current measurement
  uint32_t LastTriangles = 0;  // the device's triangle count at the last measurement
  int32_t LastClock = 0;       // milliseconds at the last measurement
  float FramesPerSecond = 0;
  int32_t TrianglesPerSecond = 0;

  void Reset(int32_t clockMs);
  // Counts one frame; every 100th frame measures and returns true.
  bool Count(int32_t clockMs, uint32_t trianglesDrawn);
};

// "40.00 fps   20000 tps   "; a part is empty when its rate is not positive.
std::string FrameRateText(float framesPerSecond, int32_t trianglesPerSecond);

// "640x400x16 (RGB)" fullscreen, "640x400 (RGB)" windowed; MONO for a mono
// driver.
std::string ModeInfoText(bool fullscreen, int width, int height, int bpp, bool mono);
