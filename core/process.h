#pragma once
// The process base: every engine object is a process that joins the game's
// process list, subscribes to the message bus for each bit of its class mask
// and registers with the execute list, which runs its Execute once a frame.
// Processes talk to each other only through messages, read from their inbox
// during their own Execute. core/process_ids.h names the ids and classes.

#include <bit>
#include <concepts>
#include <cstdint>
#include <deque>
#include <memory>
#include <type_traits>

#include "core/net_kinds.h"
#include "core/process_ids.h"

class CGame;
class CGameHandle;
class CExecuteList;
class CPostOffice;
struct ExecNode;
struct ProcessNode;

// One message: class mask, id, two values and a data pointer that the bus never
// copies, frees or looks at. A message may also own its payload (pPayload,
// which pData then points into): the payload is freed with the last message
// that holds it, whether it was read or not. MsgClass 0 in a read result
// means the inbox was empty.
struct ProcessMsg {
  int32_t MsgClass = 0;
  int32_t MsgId = 0;
  int32_t Value1 = 0;  // each value an int32 or the bits of a float, as the class defines
  int32_t Value2 = 0;
  void* pData = nullptr;
  std::shared_ptr<void> pPayload;
};

// A value as the bits of a float, as the classes that carry floats use it.
constexpr int32_t FloatToValue(float value) { return std::bit_cast<int32_t>(value); }
inline float ValueToFloat(int32_t bits) { return std::bit_cast<float>(bits); }

// A value of a post, 1 or 2. Its reader takes it as an int32 or as the bits
// of a float, as the message defines, so the poster says which it gives: an
// integer never passes as a float's bits, nor a float as an integer, unsaid.
class MessageValue {
 public:
  constexpr MessageValue() = default;  // 0, which reads as 0 and as 0.0f alike
  // Only an integer: a float given here does not compile.
  template <std::integral Int>
  static constexpr MessageValue FromInt(Int value) {
    return MessageValue(static_cast<int32_t>(value));
  }
  static constexpr MessageValue FromFloat(float value) { return MessageValue(FloatToValue(value)); }
  // The value of a message read elsewhere, passed on as it came.
  static constexpr MessageValue FromBits(int32_t bits) { return MessageValue(bits); }
  constexpr int32_t Bits() const { return bits_; }

 private:
  explicit constexpr MessageValue(int32_t bits) : bits_(bits) {}
  int32_t bits_ = 0;
};

// A message of a class, its id of the class's kind, and the values.
template <class Id>
ProcessMsg MakeMsg(MessageClass<Id> messageClass, std::type_identity_t<Id> id, MessageValue value1,
                   MessageValue value2, void* data) {
  return ProcessMsg{static_cast<int32_t>(messageClass.Bit), static_cast<int32_t>(id), value1.Bits(), value2.Bits(),
                    data, nullptr};
}

class CProcessObj {
 public:
  CProcessObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
              int32_t processId, int32_t value, uint32_t classMask);
  virtual ~CProcessObj();
  CProcessObj(const CProcessObj&) = delete;
  CProcessObj& operator=(const CProcessObj&) = delete;

  // Release DirectDraw and Direct3D objects before the device goes away.
  virtual void ReleaseDirectXObjects() {}
  // Create surfaces and textures once the device exists.
  virtual int InitDirectXObjects() { return 1; }
  // Redraw or reload after lost surfaces were restored.
  virtual int RestoreDirectXObjects() { return 1; }
  // The work of one frame. Base: fails when construction failed, otherwise
  // drops every message of the inbox.
  virtual int Execute();
  virtual int DrawDebugText(void* deviceContext) { return 1; }

  // Removes and returns the oldest message (all fields 0 when none).
  ProcessMsg GetMsg();
  // Appends a message to the inbox; 0 when memory ran out. Only the bus calls
  // it; a process may override it to watch its deliveries.
  virtual int PutMsg(const ProcessMsg& message);

  template <class Id>
  int Post(MessageClass<Id> messageClass, std::type_identity_t<Id> id, MessageValue value1 = {},
           MessageValue value2 = {}, void* data = nullptr) {
    return Post(MakeMsg(messageClass, id, value1, value2, data));
  }
  int Post(const ProcessMsg& message);
  int NetSend(int32_t classMask, NetMsgKind kind, int32_t size, int32_t recipient, uint8_t* buffer, CGame* game);

  ExecNode* pExecNode = nullptr;     // node in the execute list's ordered list; null in a fixed slot
  ProcessNode* pGameNode = nullptr;  // node in the game's process list
  CGame* pGame;
  CExecuteList* pExecuteList;
  CPostOffice* pPostOffice;
  CGameHandle* pGameHandle;
  std::deque<ProcessMsg> Inbox;      // oldest first
  int32_t ProcessId;
  int32_t bFailed = 0;
  double FrameTime = 0;  // t of the last frame, written after each Execute of a listed process
  int32_t Value;
};
