#pragma once
// Frame statistics of the flight view: frames and triangles per second over
// every 100 frames and a line describing the display mode, drawn into two
// small text surfaces that can be blitted onto the back buffer. The shell
// counts every flight frame; its two display switches stay off, so the texts
// are not shown.

#include <cstdint>

#include "render/framework/dirty_rects.h"
#include "render/view/frame_stats_counters.h"

extern int32_t bShowFrameRate;
extern int32_t bShowInfo;

int CreateFrameStatsSurfaces();
void ReleaseFrameStatsSurfaces();
void ResetFrameStats();
int UpdateFrameStats();
int DrawFrameRateText(float framesPerSecond, int32_t trianglesPerSecond);
int DrawModeInfoText();
// Blits the shown texts and appends their rectangles to the list.
int BlitFrameStats(D3DAppRectList& rects);
// Restores and redraws a lost text surface; 0 when that fails.
int RestoreFrameStatsSurfaces();

const FrameStatsCounters& CurrentFrameStats();
