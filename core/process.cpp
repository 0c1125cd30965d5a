/*
 * Ties an object's lifetime to the game's process list, the message bus and the execute list, and
 * keeps its inbox. Construction joins all three and destruction leaves them again. A failed join
 * of the bus or the execute list does not throw but sets bFailed, which makes the base Execute
 * return 0.
 */
#include "core/process.h"

#include <new>

#include "core/execute_list.h"
#include "core/game.h"
#include "core/post_office.h"

CProcessObj::CProcessObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                         int32_t processId, int32_t value, uint32_t classMask)
    : pGame(game),
      pExecuteList(executeList),
      pPostOffice(postOffice),
      pGameHandle(gameHandle),
      ProcessId(processId),
      Value(value) {
  // From here on others hold this pointer although derived constructors have not run yet; a
  // virtual call made on it now, PutMsg included, reaches the base version.
  if (pGame) pGameNode = pGame->AppendProcess(this);
  if (!pPostOffice || !pPostOffice->Attach(this, classMask)) bFailed = 1;
  if (!pExecuteList || !pExecuteList->Register(this, ProcessId, pExecNode)) bFailed = 1;
}

CProcessObj::~CProcessObj() {
  if (pGame && pGameNode) pGame->RemoveProcess(pGameNode);
  pGameNode = nullptr;
  if (pPostOffice) pPostOffice->Detach(this);
  if (pExecuteList) pExecuteList->Unregister(this, ProcessId, pExecNode);
  pExecNode = nullptr;
  // Unread messages go with the process; owned payloads are freed with them.
  Inbox.clear();
}

int CProcessObj::Execute() {
  if (bFailed) return 0;
  // An override that wants its messages must read them before it calls this base version.
  Inbox.clear();
  return 1;
}

ProcessMsg CProcessObj::GetMsg() {
  if (Inbox.empty()) return {};
  // The message is moved out first because pop_front destroys the element; ownership of a payload
  // moves along with it.
  ProcessMsg message = std::move(Inbox.front());
  Inbox.pop_front();
  return message;
}

int CProcessObj::PutMsg(const ProcessMsg& message) {
  try {
    Inbox.push_back(message);
  } catch (const std::bad_alloc&) {
    return 0;
  }
  return 1;
}

int CProcessObj::Post(const ProcessMsg& message) { return pPostOffice ? pPostOffice->Post(message) : 0; }

int CProcessObj::NetSend(int32_t classMask, NetMsgKind kind, int32_t size, int32_t recipient, uint8_t* buffer,
                         CGame* game) {
  if (!pPostOffice) {
    // The caller gives up the buffer in every case, so it is freed here when there is no bus to do
    // it.
    FreeNetBuffer(buffer);
    return 0;
  }
  return pPostOffice->NetSend(classMask, kind, size, recipient, buffer, game);
}
