/*
 * Builds the pilot through a table of constructors generated from the type list, whose order must
 * match the rows TypeRow returns.
 */
#include "ai/pilot/ai_pilot_table.h"

#include "ai/pilot/pilot_classes.h"
#include "core/aircraft_type_table.h"
#include "sim/plane/plane_object.h"

namespace {

template <class Pilot>
CAIPilotTactics* Make(CPlaneObject* plane) {
  // Allocated with plain new; nothing here keeps or frees it.
  return new Pilot(plane);
}

using PilotMaker = CAIPilotTactics* (*)(CPlaneObject*);

#define KELVO_PILOT_MAKER(name, code, pilot, ...) Make<pilot>,
constexpr PilotMaker kMakers[kNumTypeCodes] = {KELVO_AIRCRAFT_TYPES(KELVO_PILOT_MAKER)};
#undef KELVO_PILOT_MAKER

}  // namespace

CAIPilotTactics* MakeAIPilot(CPlaneObject* plane) { return kMakers[TypeRow(plane->nAircraftType)](plane); }
