// The sound manager's side of the stream request table: a number of a group
// makes a new stream with the row's file, the current value of its volume
// setting, its exclusive flag and its completion message. The canopy rows
// set the canopy flag and choose file and completion by engine set and pilot.

#include "audio/sound_obj.h"
#include "audio/stream_sound_obj.h"
#include "core/process_ids.h"
#include "core/sound_ids.h"

void CSoundObj::StartStreamOfRow(const StreamRow& row) {
  const int32_t volume = row.volume == StreamVolume::kEffects ? EffectsVolume
                         : row.volume == StreamVolume::kVoice ? VoiceVolume
                                                              : MusicVolume;
  CStreamSoundObj::Create(pGame, pExecuteList, pPostOffice, pGameHandle, this, row.file, volume, row.bExclusive,
                          row.completionClass, SoundNumber(row.completionId), 0);
}

void CSoundObj::StartEffectStream(SoundId request) {
  const StreamRow* row = FindStreamRow(StreamGroup::kEffects, request);
  if (!row) return;
  if (request == kCanopyOpenSound || request == kCanopyCloseSound) {
    const bool open = request == kCanopyOpenSound;
    bCanopyOpen = open ? 1 : 0;
    StreamRow canopy = *row;
    if (bJetSet) canopy.file = open ? "Sounds\\ecanopen.esc" : "Sounds\\ecanclse.esc";
    canopy.completionClass = SOUND_CUE_MESSAGE_CLASS;
    canopy.completionId = open && !bJetSet && bPilotOut ? kEjectionEndedSound : kResetSound;
    StartStreamOfRow(canopy);
    return;
  }
  StartStreamOfRow(*row);
}

void CSoundObj::StartVoiceStream(SoundId request) {
  if (const StreamRow* row = FindStreamRow(StreamGroup::kVoices, request)) StartStreamOfRow(*row);
}

void CSoundObj::StartF86VoiceStream(SoundId request) {
  if (const StreamRow* row = FindStreamRow(StreamGroup::kF86Voices, request)) StartStreamOfRow(*row);
}

void CSoundObj::StartTrainingStream(SoundId request) {
  if (const StreamRow* row = FindStreamRow(StreamGroup::kTraining, request)) StartStreamOfRow(*row);
}

void CSoundObj::StartRadioStream(SoundId request) {
  if (const StreamRow* row = FindStreamRow(StreamGroup::kRadio, request)) StartStreamOfRow(*row);
}
