/*
 * Holds the run's four shared objects in file-local pointers that stay null until SetGlobals runs.
 * SetGlobals replaces all four together and deletes none of the old ones, so passing nulls only
 * makes the getters return null.
 */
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

int PostGlobal(const ProcessMsg& message) { return postOffice ? postOffice->Post(message) : 0; }
