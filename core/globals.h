#pragma once
// The global objects of the run, made by the shell at start-up and reachable
// from code that is not a process (page handlers, dialogs, input callbacks).

#include <cstdint>
#include <type_traits>

#include "core/process.h"

class CPostOffice;
class CGame;
class CGameHandle;
class CExecuteList;

CPostOffice* GetPostOffice();
CGame* GetGame();
CGameHandle* GetGameHandle();
CExecuteList* GetExecuteList();

// The shell sets them at start-up and clears them at shut-down.
void SetGlobals(CPostOffice* postOffice, CGame* game, CGameHandle* gameHandle, CExecuteList* executeList);

// CPostOffice::Post on the global bus; 0 without one.
int PostGlobal(const ProcessMsg& message);
template <class Id>
int PostGlobal(MessageClass<Id> messageClass, std::type_identity_t<Id> id, MessageValue value1 = {},
               MessageValue value2 = {}, void* data = nullptr) {
  return PostGlobal(MakeMsg(messageClass, id, value1, value2, data));
}
