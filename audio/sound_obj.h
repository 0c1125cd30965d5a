#pragma once
// The sound manager process (id 7, classes 0x806: control input, sound
// requests and sound controls). Any subsystem plays a sound by posting class 4
// with the sound number as id; the manager answers the numbers it knows from
// 79 buffer slots (engine samples 0-55, effects 58-78) and reads the sound
// controls of class 0x800 (volumes, on and off, stop all, pause, resume).
// The slot layer (sound_slots.cpp) plays, stops, levels and pans slots on
// the platform's sound device; without a device the program runs silently.

#include <cstdint>
#include <memory>
#include <string>

#include "audio/stream_table.h"
#include "audio/wave_file.h"
#include "core/process.h"
#include "platform/audio/sound_device.h"

// One buffer slot.
struct SoundSlot {
  static constexpr size_t kFileNameSize = 20;

  std::unique_ptr<platform::SoundBuffer> pBuffer;  // none while the slot is empty
  char FileName[kFileNameSize] = {};                // "Sounds\\Cannon.esc"; empty: no file
  int32_t bLoop = 0;
  int32_t BaseVolume = 0;
  int32_t CurrentVolume = 0;  // hundredths of a decibel, -10000..0
  int32_t InitialPan = 0;
  int32_t CurrentPan = 0;     // -10000 (left) .. 10000 (right)
};

class CSoundObj : public CProcessObj {
 public:
  static constexpr uint32_t kClassMask = CONTROL_MESSAGE_CLASS | SOUND_CUE_MESSAGE_CLASS | SOUND_CONTROL_MESSAGE_CLASS;
  static constexpr int32_t kNumSlots = 79;
  static constexpr int32_t kLastSlot = kNumSlots - 1;
  static constexpr int32_t kNoEngineSample = -1;

  CSoundObj(CGame* game, CExecuteList* executeList, CPostOffice* postOffice, CGameHandle* gameHandle);
  ~CSoundObj() override;

  int Execute() override;
  // 1 pauses the engine, exterior and gun loops and every streamed sound; 0
  // restarts what the pause stopped. A second pause or a resume without a
  // pause does nothing.
  int PauseSounds(int32_t pause);

  // Slot layer: 1 success, 0 failure; with no sound device every call but
  // CreateDirectSound answers 1 and does nothing.
  int CreateDirectSound(void* window);
  int ReleaseDirectSound();
  int InitSound(void* window);
  int LoadSFX(int32_t slot);
  int32_t FindLoadedSFX(int32_t slot, const char* name) const;
  // Starts a slot, or stops it when it is playing.
  virtual int PlaySFX(int32_t slot, int32_t pan, int32_t randomStart, int32_t volume);
  virtual int StopSFX(int32_t slot);
  virtual int Atten(int32_t slot, int32_t volume);
  int PanSound(int32_t slot, int32_t step);
  int HOSE(int32_t slot);
  int HoseAll();
  int RestoreMasterVolume();
  bool IsPlaying(int32_t slot) const;

  // Sound files (wave_loader.cpp): one file at a time through WaveReader.
  int OpenWaveFile(const std::string& name);
  int FindDataChunk();
  int ReadWaveData(uint32_t count, uint8_t* destination, uint32_t& amount);
  void CloseWaveFile();
  std::unique_ptr<platform::SoundBuffer> LoadWaveFile(const std::string& name);

  // The stream request table (stream_requests.cpp): each starts the stream
  // of a number of its group and ignores every other number.
  void StartEffectStream(SoundId request);
  void StartVoiceStream(SoundId request);
  void StartF86VoiceStream(SoundId request);
  void StartTrainingStream(SoundId request);
  void StartRadioStream(SoundId request);

  // Device state.
  std::shared_ptr<platform::SoundDevice> pDirectSound;
  int32_t bSoundEnabled = 0;
  int32_t SavedMasterVolume = 0;
  SoundSlot Slots[kNumSlots];
  WaveFile WaveReader;

  // Manager state; V in the rules is EffectsVolume.
  int32_t EffectsVolume = 0;  // -6000..0
  int32_t bEffectsOn = 1;
  int32_t StepBase = 0;
  int32_t bStepping = 0;
  int32_t VoiceVolume = 0;
  int32_t bVoicesOn = 1;
  int32_t MusicVolume = 0;
  int32_t bEngineSetLoaded = 0;
  int32_t bJetSet = 0;
  int32_t CurrentEngineSample = kNoEngineSample;
  int32_t bCockpitEngine = 1;
  int32_t bEngineStopped = 0;
  int32_t bPilotOut = 0;
  int32_t bCanopyOpen = 0;
  int32_t WindLevel = 0;
  int32_t ExteriorLevel = 0;
  int32_t bSoundsPaused = 0;
  int32_t bPausedJetExterior = 0;
  int32_t bPausedPropExterior = 0;
  int32_t bPausedGuns = 0;
  int32_t bPausedEngine = 0;
  int32_t LiveStreams = 0;

 private:
  void BuildSlotTable();
  int ReportSlotFailure(const char* format, int32_t value);
  bool SlotInRange(int32_t slot, const char* invalidFormat);
  std::unique_ptr<platform::SoundBuffer> FailLoad();
  int ReplayLostSlot(int32_t slot, int32_t pan, int32_t randomStart, int32_t volume);

  // Requests and controls (sound_requests.cpp, sound_controls.cpp, engine_sound.cpp).
  void OnSoundRequest(const ProcessMsg& message);
  void OnSoundControl(const ProcessMsg& message);
  void OnTypedCharacter(const ProcessMsg& message);
  void StopAllSounds();
  void StopLoopsForPause();
  void RestartLoopsAfterPause();
  void StepEffectsVolume(int32_t value1, float value2);
  void RelevelEngineAndExterior();
  void OnWind();
  void OnEngineLevel(float value2);
  void OnEngineSet(bool jet);
  void OnOutsideView();
  void OnCockpitView();
  void OnAirflow(float value2);
  void OnEngineStopped();
  int32_t EngineSampleVolume() const;
  void StartStreamOfRow(const StreamRow& row);
  int32_t ExteriorSlot() const;
};
