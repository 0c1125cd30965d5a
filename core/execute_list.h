#pragma once
// The frame scheduler. Processes whose id has a fixed place in the frame sit
// in one slot each; every other process sits in an ordered list in order of
// registration. ExecuteFrame stamps the frame time t and runs every process
// once in the fixed order: system, menu cursor, joystick, the ordered list,
// sound, world, land pager, cockpit, view, the cockpit's software blit,
// black-out overlay, screen layer, the cockpit's polygon pass, the screen
// layer's text pass, the last slot. The first failure stops the list for good.

#include <array>
#include <cstdint>

#include "core/process_ids.h"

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
  static constexpr std::array<int32_t, 11> kFixedIds = {
      SYSTEM_PROCESS_ID,     VIEW_PROCESS_ID,        WORLD_PROCESS_ID,     JOYSTICK_PROCESS_ID,
      SOUND_PROCESS_ID,      SCREEN_PROCESS_ID,      MENU_CURSOR_PROCESS_ID, LAST_SLOT_PROCESS_ID,
      OVERLAY_PROCESS_ID,    LAND_PAGER_PROCESS_ID,  ALPHA_PROCESS_ID};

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
  // The paused step's subset: menu cursor, screen layer, the first streamed
  // sound, sound manager.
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
  SlotPass CockpitSoftwareBlit = nullptr;  // on the cockpit, after the view
  SlotPass CockpitPolygons = nullptr;      // on the cockpit, after the screen layer
  SlotPass ScreenTextMessages = nullptr;   // on the screen layer, after the cockpit's needles

 private:
  int RunSlot(int32_t processId);
  int RunPass(SlotPass pass, int32_t processId);
  int RunOrderedList();
  int Stop();
};
