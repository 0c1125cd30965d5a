#pragma once
// The shape builders of the needle dials: needles, hubs, tails, the bug
// wedge and the miniature aircraft as small flat polygons in dial units (one
// unit a screen pixel before turning, y down, the pivot at (0, 0), a needle at
// angle 0 pointing up), with their triangles and their colours by the bound
// plane's time of day. Each builder fills its lists of the device and returns
// 1, or reports its message and returns 0 when an array cannot be made; a
// failed list is left as it was, the lists before it complete.

#include <cstdint>

class CDevice;

// The colour sets of the lists.
enum class NeedleColour { Needle, Hub, Tail, DirectionFinderBug, AltimeterBug };

struct ListColour {
  int32_t red, green, blue;
};

// The colour of a set at a time of day: 0 day, 1 and 2 dusk, 3 night; other
// values colour like day.
ListColour ColourOf(NeedleColour set, int32_t timeOfDay);

// Two lists from `first`: the needle, then hub and tail.
int BuildLongNeedle(CDevice* device, int32_t first, int32_t timeOfDay);
int BuildShortNeedle(CDevice* device, int32_t first, int32_t timeOfDay);
// Two lists: the needle, then the hub; w widens and L lengthens.
int BuildScaledNeedle(CDevice* device, int32_t first, int32_t timeOfDay, float w, float L);
// Two lists: the needle head, then its stem.
int BuildTurnNeedle(CDevice* device, int32_t first, int32_t timeOfDay, float w, float L);
// One list: a needle whose base lies 27w from the pivot.
int BuildRimNeedle(CDevice* device, int32_t list, int32_t timeOfDay, float w, float L);
// One list: a needle shifted towards the rim by 14wL.
int BuildOffsetNeedle(CDevice* device, int32_t list, int32_t timeOfDay, float w, float L);
// Four lists: the needle, the hub, the tail knob and the tail bar.
int BuildTailNeedle(CDevice* device, int32_t first, int32_t timeOfDay, float w, float L);
// One list: the miniature aircraft of the direction finder.
int BuildMiniAircraft(CDevice* device, int32_t list, int32_t timeOfDay);
// One list: the bug wedge, point 27 units out and base on the 37-unit circle,
// in the colour set given (the direction finder's or the altimeter's), with
// the messages for a shape and a point array that cannot be made.
int BuildBugWedge(CDevice* device, int32_t list, int32_t timeOfDay, NeedleColour colour, const char* shapeMessage,
                  const char* pointsMessage);
