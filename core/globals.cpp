#include "core/globals.h"

#include "core/post_office.h"

namespace {

CPostOffice* postOffice = nullptr;
CGame* game = nullptr;
CGameHandle* gameHandle = nullptr;
CExecuteList* executeList = nullptr;

}  // namespace

CPostOffice* GetPostOffice() { return postOffice; }
CGame* GetGame() { return game; }
CGameHandle* GetGameHandle() { return gameHandle; }
CExecuteList* GetExecuteList() { return executeList; }

void SetGlobals(CPostOffice* newPostOffice, CGame* newGame, CGameHandle* newGameHandle,
                CExecuteList* newExecuteList) {
  postOffice = newPostOffice;
  game = newGame;
  gameHandle = newGameHandle;
  executeList = newExecuteList;
}

int PostGlobal(int32_t classMask, int32_t id, int32_t value1, int32_t value2, void* data) {
  return postOffice ? postOffice->Post(classMask, id, value1, value2, data) : 0;
}

int PostGlobal(const ProcessMsg& message) { return postOffice ? postOffice->Post(message) : 0; }
