/*
 * Turns a waypoint file's bytes into a doubly linked chain of heap nodes. Size and count are
 * checked first; then each record fills the chain's last node and a fresh default node is linked
 * behind it, so the chain is one node longer than the file has records. The caller owns the result
 * and frees it from the head with DeleteList.
 */
#include "sim/training/train_waypoint.h"

#include <cstring>

#include "platform/byte_order.h"

namespace {

constexpr float kDefaultTols[CTrainWaypoint::kNumTols] = {150, 50, 50, 1000, 500, 300, 1000, 500, 0, 15, 1000, 2000};

// Fills a node from one record; false when the name has no zero.
bool ReadRecord(const uint8_t* p, CTrainWaypoint& node) {
  using namespace train_waypoint_record;
  // Checked before any field is copied, so that Name can be read as a C string without running
  // past its 25 bytes.
  if (!std::memchr(p + kName, 0, CTrainWaypoint::kNameSize)) return false;
  node.Id = platform::LoadLEInt32(p + kId);
  node.X = platform::LoadLEFloat(p + kPosition);
  node.Y = platform::LoadLEFloat(p + kPosition + 4);
  node.Z = platform::LoadLEFloat(p + kPosition + 8);
  std::memcpy(node.Name, p + kName, CTrainWaypoint::kNameSize);
  for (int32_t i = 0; i < CTrainWaypoint::kNumCues; ++i) node.Cue[i] = platform::LoadLEInt32(p + kCues + 4 * i);
  for (int32_t i = 0; i < CTrainWaypoint::kNumTols; ++i) node.Tol[i] = platform::LoadLEFloat(p + kTols + 4 * i);
  node.AwaitKey = platform::LoadLEInt32(p + kAwaitKey);
  node.AwaitChar = p[kAwaitChar];
  node.AwaitSound = platform::LoadLEInt32(p + kAwaitSound);
  node.AwaitDelay = platform::LoadLEInt32(p + kAwaitDelay);
  return true;
}

CTrainWaypoint* NewDefaultNode(CTrainWaypoint* previous) {
  auto* node = new CTrainWaypoint;
  node->Init();
  node->pPrev = previous;
  if (previous) previous->pNext = node;
  return node;
}

}  // namespace

// Leaves pNext and pPrev alone; NewDefaultNode sets the links.
void CTrainWaypoint::Init() {
  Id = 0;
  X = Y = Z = 0;
  std::memset(Name, 0, sizeof Name);
  std::strcpy(Name, "No Description");
  std::memcpy(Tol, kDefaultTols, sizeof Tol);
  for (int32_t& cue : Cue) cue = -1;
  AwaitKey = 0;
  AwaitChar = 255;
  AwaitSound = -1;
  AwaitDelay = -1;
}

void CTrainWaypoint::DeleteList(CTrainWaypoint* first) {
  while (first) {
    // Taken before the delete, which destroys the node that holds the link.
    CTrainWaypoint* next = first->pNext;
    delete first;
    first = next;
  }
}

CTrainWaypoint* ReadTrainWaypoints(std::span<const uint8_t> bytes, std::string& error) {
  if (bytes.size() % train_waypoint_record::kSize != 0) {
    error = "the file is not whole 162-byte records";
    return nullptr;
  }
  const size_t count = bytes.size() / train_waypoint_record::kSize;
  if (count > kMaxTrainWaypoints) {
    error = "more than 1000 waypoints";
    return nullptr;
  }
  // An empty file passes both checks and gives just this default node, not null; 324 bytes are two
  // records and give three nodes.
  CTrainWaypoint* first = NewDefaultNode(nullptr);
  CTrainWaypoint* node = first;
  for (size_t i = 0; i < count; ++i) {
    if (!ReadRecord(bytes.data() + i * train_waypoint_record::kSize, *node)) {
      error = "waypoint " + std::to_string(i) + " has a name without its end";
      CTrainWaypoint::DeleteList(first);
      return nullptr;
    }
    node = NewDefaultNode(node);
  }
  return first;
}
