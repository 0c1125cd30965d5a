#pragma once
// The global objects of the run, made by the shell at start-up and reachable
// from code that is not a process (page handlers, dialogs, input callbacks).

#include <cstdint>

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
int PostGlobal(int32_t classMask, int32_t id, int32_t value1, int32_t value2, void* data);
int PostGlobal(const ProcessMsg& message);
