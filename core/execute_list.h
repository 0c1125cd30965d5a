#pragma once
// The frame scheduler. Processes whose id has a fixed place in the frame sit
// in one slot each; every other process sits in an ordered list in order of
// registration. ExecuteFrame stamps the frame time t and runs every process
// once in the fixed order: 1, 11, 6, the ordered list, 7, 3, 15, 14, 2, the
// cockpit's software blit, 18, 10, the cockpit's polygon pass, the screen
// layer's text pass, 12. The first failure stops the list for good.

#include <array>
#include <cstdint>

class CProcessObj;

struct ExecNode {
  CProcessObj* pProcess = nullptr;
  ExecNode* pNext = nullptr;
  ExecNode* pPrev = nullptr;
};

// A pass run on the process of a fixed slot (the cockpit's and the screen
// layer's extra passes); its subsystem installs it, so the scheduler depends
// on no subsystem.
using SlotPass = int (*)(CProcessObj* process);

class CExecuteList {
 public:
  static constexpr std::array<int32_t, 11> kFixedIds = {1, 2, 3, 6, 7, 10, 11, 12, 14, 15, 18};

  CExecuteList();
  ~CExecuteList();
  CExecuteList(const CExecuteList&) = delete;
  CExecuteList& operator=(const CExecuteList&) = delete;

  // Fixed ids take their slot (replacing any process there) and hand out a
  // null node; others are appended to the ordered list. Always 1.
  int Register(CProcessObj* process, int32_t processId, ExecNode*& node);
  // Unlinks the node, or clears the fixed slot when it holds this process.
  // 1 when something was removed.
  int Unregister(CProcessObj* process, int32_t processId, ExecNode* node);

  int ExecuteFrame();
  // The paused step's subset: 11, 10, the first streamed sound (id 8), 7.
  int ExecutePaused();

  // The process in a fixed slot, null when empty or not a fixed id.
  CProcessObj* Slot(int32_t processId) const;

  ExecNode* pHead = nullptr;
  ExecNode* pTail = nullptr;
  std::array<CProcessObj*, kFixedIds.size()> FixedSlots{};
  uint32_t StartTime;
  int32_t bStop = 0;
  // t in seconds of the current frame. Kept in double: a float of the seconds
  // since start loses whole milliseconds after a few hours.
  double FrameTime = 0;

  float* pRenderFrameTime = nullptr;     // the rendering context's copy of t
  SlotPass CockpitSoftwareBlit = nullptr;  // slot 14, after the view
  SlotPass CockpitPolygons = nullptr;      // slot 14, after the screen layer
  SlotPass ScreenTextMessages = nullptr;   // slot 10, after the cockpit's needles

 private:
  int RunSlot(int32_t processId);
  int RunPass(SlotPass pass, int32_t processId);
  int RunOrderedList();
  int Stop();
};
