#pragma once
// One streamed sound (process id 8, class 0x400: stop streamed sounds). Its
// worker thread streams the file (audio/sound_streamer.h) while the process,
// on the main thread, starts the thread, hands stop and pause requests to it
// through the control block and, once the thread has finished, posts the
// completion message named by its starter and asks the system process to
// delete it. At most eight streams live at once; an exclusive stream (a
// voice) starts only while no other holds the voice lock.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/process.h"
#include "platform/audio/sound_device.h"
#include "platform/audio/sound_feeders.h"

class CSoundObj;

// Shared by the process and its worker thread. The flags are atomic words;
// names, volume and device are written before the thread starts.
struct StreamControl {
  std::atomic<int32_t> bStop{0};
  std::atomic<int32_t> bStopAndRelease{0};
  std::atomic<int32_t> bError{0};
  std::atomic<int32_t> bPause{0};
  std::atomic<int32_t> bFinished{0};
  // Services the worker has completed: whoever drives a pulled sound device
  // waits on it so the worker sees every play position before the next mix.
  std::atomic<uint32_t> Passes{0};
  std::string FileName;
  std::string SecondName;
  int32_t Volume = 0;
  std::shared_ptr<platform::SoundDevice> pDirectSound;
  // The worker feeds its buffer through it; woken by the main thread when a
  // request arrives.
  platform::SoundFeeder Feeder;

  // Error texts of the worker, shown by the main thread.
  void AddError(const std::string& text);
  std::vector<std::string> TakeErrors();

 private:
  std::mutex errorsLock_;
  std::vector<std::string> errors_;
};

// The worker thread's routine.
int StreamSoundThread(StreamControl* control);

class CStreamSoundObj : public CProcessObj {
 public:
  static constexpr int32_t kMaxLiveStreams = 8;

  // A new stream, or none when eight are alive already (the request is lost).
  static CStreamSoundObj* Create(CGame* game, CExecuteList* executeList, CPostOffice* postOffice,
                                 CGameHandle* gameHandle, CSoundObj* owner, const std::string& fileName,
                                 int32_t volume, int32_t exclusive, int32_t completionClass, int32_t completionId,
                                 int32_t completionValue);
  ~CStreamSoundObj() override;

  void ReleaseDirectXObjects() override;
  int Execute() override;
  int SetPaused(int32_t pause);

  // 1 while an exclusive stream plays; main thread only.
  static int32_t VoiceLock;

  CSoundObj* pOwner;
  int32_t CompletionClass;
  int32_t CompletionId;
  int32_t CompletionValue;
  int32_t bExclusive;
  int32_t bThreadStarted = 0;
  int32_t bCompletionPosted = 0;
  StreamControl Control;

 private:
  CStreamSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle,
                  CSoundObj* owner, const std::string& fileName, int32_t volume, int32_t exclusive,
                  int32_t completionClass, int32_t completionId, int32_t completionValue);
  bool StartThread();
  void ShowErrors();

  std::thread worker_;
};
