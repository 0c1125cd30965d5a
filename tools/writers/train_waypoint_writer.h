#pragma once
// Writes a training waypoint file (".\Missions\Training\Waypts\<name>.ssv"):
// one 162-byte little-endian record for each node, in order.

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "sim/training/train_waypoint.h"

namespace writers {

std::vector<uint8_t> WriteTrainWaypoints(const std::vector<CTrainWaypoint>& nodes);

// A node with the defaults, placed and named, queuing these cues on arrival.
CTrainWaypoint TrainWaypoint(int32_t id, float x, float y, float z, const char* name,
                             std::initializer_list<int32_t> cues = {});

// The record that ends a course: the node before it is the last one flown.
CTrainWaypoint CourseEnd();

}  // namespace writers
