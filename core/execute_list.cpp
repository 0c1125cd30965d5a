/*
 * Runs the registered processes frame by frame and keeps the frame time they work with. Register
 * puts a process into a fixed slot or at the tail of a linked list; ExecuteFrame reaches the slots
 * through RunSlot and RunPass and the list through RunOrderedList. A process that returns 0 leads
 * to Stop, after which ExecuteFrame returns 0 at once. The list owns its nodes but not the
 * processes.
 */
#include "core/execute_list.h"

#include <algorithm>

#include "core/error_report.h"
#include "core/process.h"
#include "platform/clock.h"

namespace {

// The position in kFixedIds is also the index into FixedSlots: WORLD_PROCESS_ID stands third and
// gives 2. A result of -1 means the process belongs in the ordered list.
int SlotIndex(int32_t processId) {
  auto found = std::find(CExecuteList::kFixedIds.begin(), CExecuteList::kFixedIds.end(), processId);
  return found == CExecuteList::kFixedIds.end() ? -1 : static_cast<int>(found - CExecuteList::kFixedIds.begin());
}

}  // namespace

CExecuteList::CExecuteList() : StartTime(platform::TimeGetTime()) {}

CExecuteList::~CExecuteList() {
  if (pHead) ReportError("Stuff still in execute list...");
  for (ExecNode* node = pHead; node;) {
    ExecNode* next = node->pNext;
    // The process may outlive this list, so it must not keep a pointer to the node freed next.
    node->pProcess->pExecNode = nullptr;
    delete node;
    node = next;
  }
}

CProcessObj* CExecuteList::Slot(int32_t processId) const {
  int index = SlotIndex(processId);
  return index >= 0 ? FixedSlots[index] : nullptr;
}

int CExecuteList::Register(CProcessObj* process, int32_t processId, ExecNode*& node) {
  int index = SlotIndex(processId);
  if (index >= 0) {
    FixedSlots[index] = process;
    node = nullptr;
    return 1;
  }
  node = new ExecNode{process, nullptr, pTail};
  if (pTail) pTail->pNext = node;
  else pHead = node;
  pTail = node;
  return 1;
}

int CExecuteList::Unregister(CProcessObj* process, int32_t processId, ExecNode* node) {
  if (node) {
    (node->pPrev ? node->pPrev->pNext : pHead) = node->pNext;
    (node->pNext ? node->pNext->pPrev : pTail) = node->pPrev;
    delete node;
    return 1;
  }
  int index = SlotIndex(processId);
  // A newer process of the same id may hold the slot by now; it stays.
  if (index < 0 || FixedSlots[index] != process) return 0;
  FixedSlots[index] = nullptr;
  return 1;
}

int CExecuteList::Stop() {
  bStop = 1;
  return 0;
}

int CExecuteList::RunSlot(int32_t processId) {
  CProcessObj* process = Slot(processId);
  // An empty slot counts as success, so a frame runs on without that process.
  return !process || process->Execute() ? 1 : Stop();
}

int CExecuteList::RunPass(SlotPass pass, int32_t processId) {
  CProcessObj* process = Slot(processId);
  return !process || !pass || pass(process) ? 1 : Stop();
}

int CExecuteList::RunOrderedList() {
  // Processes appended during the walk are reached in the same walk.
  for (ExecNode* node = pHead; node; node = node->pNext) {
    // The loop reads node->pNext only after Execute returns, so a process must not unregister
    // itself from within its own Execute.
    if (!node->pProcess->Execute()) return Stop();
    node->pProcess->FrameTime = FrameTime;
  }
  return 1;
}

int CExecuteList::ExecuteFrame() {
  if (bStop) return 0;
  // Unsigned subtraction stays right when the millisecond clock wraps: a start of 0xFFFFFF00 and a
  // reading of 0x100 give 512 ms, a FrameTime of 0.512.
  uint32_t elapsedMs = platform::TimeGetTime() - StartTime;
  FrameTime = static_cast<double>(elapsedMs) * 0.001;
  if (pRenderFrameTime) *pRenderFrameTime = static_cast<float>(FrameTime);

  bool ok = RunSlot(SYSTEM_PROCESS_ID) && RunSlot(MENU_CURSOR_PROCESS_ID) && RunSlot(JOYSTICK_PROCESS_ID) &&
            RunOrderedList() && RunSlot(SOUND_PROCESS_ID) && RunSlot(WORLD_PROCESS_ID) &&
            RunSlot(LAND_PAGER_PROCESS_ID) && RunSlot(OVERLAY_PROCESS_ID) && RunSlot(VIEW_PROCESS_ID) &&
            RunPass(CockpitSoftwareBlit, OVERLAY_PROCESS_ID) && RunSlot(ALPHA_PROCESS_ID) &&
            RunSlot(SCREEN_PROCESS_ID) && RunPass(CockpitPolygons, OVERLAY_PROCESS_ID) &&
            RunPass(ScreenTextMessages, SCREEN_PROCESS_ID) && RunSlot(LAST_SLOT_PROCESS_ID);
  return ok ? 1 : 0;
}

// FrameTime is left as the last full frame set it. A failure here also sets bStop and so ends the
// full frames too.
int CExecuteList::ExecutePaused() {
  if (!RunSlot(MENU_CURSOR_PROCESS_ID) || !RunSlot(SCREEN_PROCESS_ID)) return 0;
  for (ExecNode* node = pHead; node; node = node->pNext) {
    if (node->pProcess->ProcessId != STREAM_SOUND_PROCESS_ID) continue;
    if (!node->pProcess->Execute()) return Stop();
    break;
  }
  return RunSlot(SOUND_PROCESS_ID);
}
