/*
 * Builds course nodes in memory and lays them out as fixed-size records, each field stored at its
 * own offset. Nodes start from the class's defaults through TrainWaypoint, and CourseEnd makes the
 * closing node the same way. The writer adds no closing node itself, so the caller's list has to
 * contain it.
 */
#include "tools/writers/train_waypoint_writer.h"

#include <cstring>

#include "platform/byte_order.h"

namespace writers {

std::vector<uint8_t> WriteTrainWaypoints(const std::vector<CTrainWaypoint>& nodes) {
  namespace field = train_waypoint_record;
  // The buffer starts zeroed, so record bytes that no field covers are the same on each run.
  std::vector<uint8_t> bytes(nodes.size() * field::kSize, 0);
  for (size_t n = 0; n < nodes.size(); ++n) {
    const CTrainWaypoint& node = nodes[n];
    uint8_t* p = bytes.data() + n * field::kSize;
    platform::StoreLE32(p + field::kId, uint32_t(node.Id));
    platform::StoreLEFloat(p + field::kPosition, node.X);
    platform::StoreLEFloat(p + field::kPosition + 4, node.Y);
    platform::StoreLEFloat(p + field::kPosition + 8, node.Z);
    // The whole name array is copied, including what follows the terminator; TrainWaypoint clears
    // it first so that no leftover bytes reach the file.
    std::memcpy(p + field::kName, node.Name, CTrainWaypoint::kNameSize);
    for (int32_t i = 0; i < CTrainWaypoint::kNumCues; ++i) platform::StoreLE32(p + field::kCues + 4 * i, uint32_t(node.Cue[i]));
    for (int32_t i = 0; i < CTrainWaypoint::kNumTols; ++i) platform::StoreLEFloat(p + field::kTols + 4 * i, node.Tol[i]);
    platform::StoreLE32(p + field::kAwaitKey, uint32_t(node.AwaitKey));
    p[field::kAwaitChar] = node.AwaitChar;
    platform::StoreLE32(p + field::kAwaitSound, uint32_t(node.AwaitSound));
    platform::StoreLE32(p + field::kAwaitDelay, uint32_t(node.AwaitDelay));
  }
  return bytes;
}

CTrainWaypoint TrainWaypoint(int32_t id, float x, float y, float z, const char* name,
                             std::initializer_list<int32_t> cues) {
  CTrainWaypoint node;
  node.Init();
  node.Id = id;
  node.X = x;
  node.Y = y;
  node.Z = z;
  std::memset(node.Name, 0, sizeof node.Name);
  // Copying one character less than the array holds keeps the last byte zero, so a longer name is
  // cut but still terminated.
  std::strncpy(node.Name, name, CTrainWaypoint::kNameSize - 1);
  node.AwaitChar = 0;
  int32_t i = 0;
  for (int32_t cue : cues) {
    // Cues beyond kNumCues are dropped; slots not filled keep what Init gave them.
    if (i < CTrainWaypoint::kNumCues) node.Cue[i++] = cue;
  }
  return node;
}

CTrainWaypoint CourseEnd() {
  CTrainWaypoint node = TrainWaypoint(-1, 0, 0, 0, "End of the course");
  node.Tol[8] = CTrainWaypoint::kEndMarker;
  return node;
}

}  // namespace writers
