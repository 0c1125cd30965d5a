/*
 * Writes the adapted mission to the debug trace through one reused line buffer, slots in index
 * order and the sky last.
 */
#include "sim/builder/mission_trace.h"

#include <cstdio>

#include "platform/debug_trace.h"
#include "sim/mission_file.h"

void TraceBuiltMission(const CMissionFile& mission) {
  char line[200];
  for (int i = 0; i < kNumMissionSlots; ++i) {
    const MsnSlot& slot = mission.Slots[i];
    // A negative Controller marks an unused slot.
    if (slot.Controller < 0) continue;
    std::snprintf(line, sizeof line, "Mission slot: %d side=%d type=%d formation=%d x=%.0f y=%.0f z=%.0f heading=%.2f\n", i,
                  slot.Side, TypeCodeNumber(slot.TypeCode), slot.FormationSlot, slot.X, slot.Y, slot.Z, double(slot.Heading));
    platform::OutputDebugTrace(line);
  }
  const MsnEnvironment& sky = mission.Environment;
  // Reusing the buffer is fine because the last slot line has already been sent; snprintf cuts a
  // longer line at 200 bytes with its terminator.
  std::snprintf(line, sizeof line, "Mission sky: time=%d clouds=%d base=%.0f top=%.0f\n", sky.TimeOfDay, sky.bClouds,
                double(sky.CloudBase), double(sky.CloudTop));
  platform::OutputDebugTrace(line);
}
