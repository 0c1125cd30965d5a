/*
 * Runs one streamed sound as a process with a worker thread behind it. The two sides meet in
 * Control: the process sets the stop, pause and release flags and wakes the worker, which services
 * the streamer, queues error texts and sets bFinished as it ends. Execute starts the worker,
 * trying again on later passes while an exclusive stream finds the voice lock taken. Once it sees
 * bFinished it posts the completion message and asks for its own deletion.
 */
#include "audio/stream_sound_obj.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "audio/sound_obj.h"
#include "audio/sound_streamer.h"
#include "core/error_report.h"
#include "core/game.h"
#include "core/stop_streams_messages.h"
#include "core/system_requests.h"

namespace {

constexpr uint32_t kPassMs = 2;  // the worker's rest between services on the real clock

}  // namespace

// Shared by the stream objects; 1 while an exclusive stream holds the voice, so exclusive streams
// play one after another.
int32_t CStreamSoundObj::VoiceLock = 0;

void StreamControl::AddError(const std::string& text) {
  std::lock_guard<std::mutex> lock(errorsLock_);
  errors_.push_back(text);
}

std::vector<std::string> StreamControl::TakeErrors() {
  std::lock_guard<std::mutex> lock(errorsLock_);
  return std::exchange(errors_, {});
}

// A stream stopped before its thread ran never starts its buffer; one whose
// file opens under neither name finishes at once.
int StreamSoundThread(StreamControl* control) {
  CSoundStreamer streamer([control](const std::string& text) { control->AddError(text); });
  if (!control->bStop && !control->bStopAndRelease &&
      !streamer.Start(control->FileName, control->Volume, control->pDirectSound) &&
      !streamer.Start(control->SecondName, control->Volume, control->pDirectSound)) {
    control->bError = 1;
    control->bStop = 1;
  }
  // Starts at 0, so a pause asked for before the thread ran is applied on the first pass.
  int32_t pauseSeen = 0;
  while (!control->bStop) {
    const int32_t pause = control->bPause;
    if (pause != pauseSeen) {
      if (!streamer.SetPaused(pause)) control->bError = 1;
      pauseSeen = pause;
    }
    if (control->bStopAndRelease) {
      if (!streamer.StopAndRelease()) control->bError = 1;
      control->bStop = 1;
      break;
    }
    if (!control->bError) {
      const int result = streamer.Service();
      if (result == CSoundStreamer::kServiceFinished) control->bStop = 1;
      if (result == CSoundStreamer::kServiceFailed) control->bError = control->bStop = 1;
    }
    ++control->Passes;
    if (!control->bStop) control->Feeder.Rest(kPassMs);
  }
  // Needed when bStop came from the destructor with the buffer still playing; after an earlier
  // release it does nothing.
  streamer.StopAndRelease();
  // Finished before leaving: a pump that waits on this thread returns only
  // once it has left, and the main thread then sees the end in that same
  // pass, however long the thread is kept from running after the Leave.
  control->bFinished = 1;
  control->Feeder.Leave();
  return 0;
}

CStreamSoundObj* CStreamSoundObj::Create(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                         CGameHandle* gameHandle, CSoundObj* owner, const std::string& fileName,
                                         int32_t volume, int32_t exclusive, int32_t completionClass,
                                         int32_t completionId, int32_t completionValue) {
  // At the limit no stream is made, so its completion message is not posted either.
  if (owner->LiveStreams >= kMaxLiveStreams) return nullptr;
  return new CStreamSoundObj(game, executeList, postOffice, gameHandle, owner, fileName, volume, exclusive,
                             completionClass, completionId, completionValue);
}

CStreamSoundObj::CStreamSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                 CGameHandle* gameHandle, CSoundObj* owner, const std::string& fileName,
                                 int32_t volume, int32_t exclusive, int32_t completionClass, int32_t completionId,
                                 int32_t completionValue)
    : CProcessObj(game, executeList, postOffice, gameHandle, STREAM_SOUND_PROCESS_ID, 0, STOP_STREAMS_MESSAGE_CLASS),
      pOwner(owner),
      CompletionClass(completionClass),
      CompletionId(completionId),
      CompletionValue(completionValue),
      bExclusive(exclusive) {
  ++pOwner->LiveStreams;
  Control.FileName = fileName;
  // Root and file name are joined as they are, with no separator added.
  Control.SecondName = std::string(game->DataRoot) + fileName;
  Control.Volume = volume;
  Control.pDirectSound = owner->pDirectSound;
}

CStreamSoundObj::~CStreamSoundObj() {
  --pOwner->LiveStreams;
  Control.bStop = 1;
  Control.Feeder.Wake();
  // The worker uses Control until it returns, so the join must come before the members are
  // destroyed.
  if (worker_.joinable()) worker_.join();
  // Frees the lock just when this stream still holds it; a stream that is waiting, or has already
  // completed, would otherwise free another's.
  if (bExclusive && bThreadStarted && !bCompletionPosted) VoiceLock = 0;
}

void CStreamSoundObj::ReleaseDirectXObjects() {
  // The worker releases the buffer itself; the stream then finishes as usual and Execute posts its
  // completion.
  Control.bStopAndRelease = 1;
  Control.Feeder.Wake();
}

int CStreamSoundObj::SetPaused(int32_t pause) {
  Control.bPause = pause ? 1 : 0;
  Control.Feeder.Wake();
  return 1;
}

// The voice lock is taken only just before the thread starts.
bool CStreamSoundObj::StartThread() {
  // A busy voice is no failure: bThreadStarted stays 0 and Execute tries again on its next pass.
  if (bExclusive && VoiceLock) return true;
  if (bExclusive) VoiceLock = 1;
  Control.Feeder.Join();
  try {
    worker_ = std::thread(StreamSoundThread, &Control);
  } catch (const std::system_error&) {
    // Balances the Join above, since no thread exists to leave by itself.
    Control.Feeder.Leave();
    if (bExclusive) VoiceLock = 0;
    ReportError("Error Creating streaming Thread!  Outta here!");
    return false;
  }
  bThreadStarted = 1;
  return true;
}

void CStreamSoundObj::ShowErrors() {
  for (const std::string& text : Control.TakeErrors()) ReportError("%s", text.c_str());
}

int CStreamSoundObj::Execute() {
  if (bFailed) return 0;
  for (ProcessMsg message = GetMsg(); message.MsgClass != 0; message = GetMsg()) {
    if (message.MsgClass == STOP_STREAMS_MESSAGE_CLASS && message.MsgId == kStopStreams) ReleaseDirectXObjects();
  }
  if (!bThreadStarted && !StartThread()) return 0;
  ShowErrors();
  if (Control.bFinished && !bCompletionPosted) {
    // Execute can run again before the delete request is carried out; the flag keeps the
    // completion from being posted twice.
    bCompletionPosted = 1;
    if (bExclusive) VoiceLock = 0;
    if (CompletionClass != 0) Post(ProcessMsg{CompletionClass, CompletionId, CompletionValue});
    Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, {}, {}, this);
  }
  return 1;
}
