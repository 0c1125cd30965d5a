#pragma once
// The streaming object of one streamed sound, living on its worker thread: it
// reads its sound file a segment at a time into a looping buffer of six
// segments, refilling each segment once the play cursor is two segments past
// it, follows the last data with a segment of the format's silence and stops
// the buffer as soon as it sees that the play cursor has entered that
// silence. Errors go to
// the sink as their texts; the main thread shows them.

#include <cstdarg>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "audio/wave_file.h"
#include "platform/audio/sound_device.h"

class CSoundStreamer {
 public:
  static constexpr uint32_t kSegmentBytes = 0x6000;
  static constexpr uint32_t kSegments = 6;
  static constexpr uint32_t kBufferBytes = kSegmentBytes * kSegments;

  using ErrorSink = std::function<void(const std::string&)>;
  enum ServiceResult { kServiceFailed = 0, kServiceGoingOn = 1, kServiceFinished = 2 };

  explicit CSoundStreamer(ErrorSink reportError) : reportError_(std::move(reportError)) {}
  ~CSoundStreamer();
  CSoundStreamer(const CSoundStreamer&) = delete;
  CSoundStreamer& operator=(const CSoundStreamer&) = delete;

  // Opens the file and starts the buffer playing; a failure leaves neither
  // file nor buffer behind, so the next name can be tried.
  int Start(const std::string& name, int32_t volume, std::shared_ptr<platform::SoundDevice> directSound);
  int Open(const std::string& name);
  int Service();
  int StopAndRelease();
  int SetPaused(int32_t pause);

  int OpenWaveFile(const std::string& name);
  int FindDataChunk();
  int ReadWaveData(uint32_t count, uint8_t* destination, uint32_t& amount);
  void CloseWaveFile();

  std::unique_ptr<platform::SoundBuffer> pBuffer;
  WaveFile Reader;
  uint32_t WriteSegment = 0;
  int32_t bEndOfData = 0;
  int32_t bSilenceWritten = 0;
  uint32_t SilenceSegment = 0;
  uint32_t LastPlaySegment = 0;  // where the play cursor was at the last look once the silence is written
  int32_t bPaused = 0;
  std::string FileName;
  int32_t Volume = 0;
  std::shared_ptr<platform::SoundDevice> pDirectSound;

 private:
  void Report(const char* format, ...) __attribute__((format(printf, 2, 3)));
  int FailOpen();
  // Reads the next data into a locked segment; what the data does not fill
  // is silence, and then the data has ended. False when the lock failed.
  bool FillSegment(uint32_t segment);
  bool FillSilence(uint32_t segment);
  uint8_t SilenceByte() const;

  ErrorSink reportError_;
};
