/*
 * Checks the message class before the plane posts; a refused message is dropped without a result.
 */
#include "ai/pilot/mission_post.h"

#include "sim/mission_messages.h"
#include "sim/plane/plane_object.h"

void PostMissionMessage(CPlaneObject& plane, int32_t msgClass, int32_t id, int32_t value1, int32_t value2) {
  if (MissionMayPost(msgClass)) plane.Post(ProcessMsg{msgClass, id, value1, value2});
}
