/*
 * Finds the human's plane in the world's aircraft list, then sorts the other planes' type numbers
 * into friends and enemies by comparing sides, and writes one trace line. Without a world process
 * nothing is written.
 */
#include "shell/built_flight_trace.h"

#include <cstdio>
#include <string>

#include "core/game.h"
#include "core/process_ids.h"
#include "platform/debug_trace.h"
#include "platform/input/event_source.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"

namespace {

void AppendType(std::string& list, AircraftTypeCode type) {
  if (!list.empty()) list += ',';
  list += std::to_string(TypeCodeNumber(type));
}

}  // namespace

void TraceBuiltFlight(CGame* game) {
  auto* world = dynamic_cast<CWorld*>(game->FindProcess(WORLD_PROCESS_ID));
  if (!world) return;
  const CPlaneObject* human = nullptr;
  ObjectListNode* list = world->GetObjectsOfKind(kKindAircraft);
  for (ObjectListNode* node = list; node && !human; node = node->pNext) {
    // An object marked human that isn't a CPlaneObject leaves the pointer null, and the search
    // goes on.
    if (node->pObject && node->pObject->bHuman) human = dynamic_cast<const CPlaneObject*>(node->pObject);
  }
  std::string friends, enemies;
  for (ObjectListNode* node = list; node; node = node->pNext) {
    const auto* plane = dynamic_cast<const CPlaneObject*>(node->pObject);
    if (!plane || plane == human) continue;
    // With no human plane there is no side to compare, so every plane goes to the enemies.
    AppendType(human && plane->nSide == human->nSide ? friends : enemies, plane->nAircraftType);
  }
  CWorld::FreeObjectList(&list);
  char line[512];
  // Empty lists print as "-", and a missing human as side -1. A line longer than the buffer is cut
  // to 511 characters.
  std::snprintf(line, sizeof line,
                "Flight built: mode=%d service=%d sky=%d clouds=%d player=%d side=%d friends=%s enemies=%s pass=%llu\n",
                GameModeNumber(game->GameMode), ServiceNumber(game->Service), game->SkyTime, game->bClouds,
                TypeCodeNumber(human ? human->nAircraftType : kNoTypeCode), human ? human->nSide : -1, friends.empty() ? "-" : friends.c_str(),
                enemies.empty() ? "-" : enemies.c_str(), static_cast<unsigned long long>(platform::CurrentPass()));
  platform::OutputDebugTrace(line);
}
