#include "ai/pilot/ai_pilot_table.h"

#include "ai/pilot/pilot_classes.h"
#include "sim/plane/plane_object.h"

namespace {

template <class Pilot>
CAIPilotTactics* Make(CPlaneObject* plane) {
  return new Pilot(plane);
}

using PilotMaker = CAIPilotTactics* (*)(CPlaneObject*);

constexpr PilotMaker kMakers[] = {
    Make<CF86AIPilot>,   Make<CF51AIPilot>,   Make<CF9FAIPilot>,   Make<CF80AIPilot>,  Make<CAD4AIPilot>,
    Make<CF4UAIPilot>,   Make<CMig15AIPilot>, Make<CYak9AIPilot>,  Make<CF82AIPilot>,  Make<CF94AIPilot>,
    Make<CF84AIPilot>,   Make<CB29AIPilot>,   Make<CB26AIPilot>,   Make<CC54AIPilot>,  Make<CC119AIPilot>,
    Make<CF86bAIPilot>,  Make<CRB45AIPilot>,  Make<CT6AIPilot>,    Make<CPBM5AIPilot>, Make<CF3DAIPilot>,
    Make<CF2HAIPilot>,   Make<CF51AIPilot>,   Make<CF7FAIPilot>,   Make<CF51AIPilot>,  Make<CLa7AIPilot>,
    Make<CIL10AIPilot>,  Make<CF51AIPilot>,   Make<CTu2AIPilot>,   Make<CF80AIPilot>,  Make<CT6AIPilot>,
    Make<CMig15AIPilot>,
};
constexpr int32_t kNumTypeCodes = int32_t(sizeof kMakers / sizeof kMakers[0]);

}  // namespace

CAIPilotTactics* MakeAIPilot(CPlaneObject* plane) {
  const int32_t type = plane->nAircraftType;
  return type >= 0 && type < kNumTypeCodes ? kMakers[type](plane) : new CF51AIPilot(plane);
}
