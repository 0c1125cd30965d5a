#pragma once
// The sound numbers, named once, as their own type: a number becomes a sound
// only where the code says so. A sound is asked for by posting class
// SOUND_CUE_MESSAGE_CLASS with the sound number as id; a streamed sound that
// reports its end posts STREAM_DONE_MESSAGE_CLASS with the same number. The
// sound manager plays the low numbers from its own slots and streams the rest
// (audio/stream_table.cpp lists the streamed numbers with their files).

#include <cstdint>
#include <iterator>

enum class SoundId : int32_t {
  // Guns, switches and the plane's own noises.
  kMachineGunSound = 0,
  kCannonSound = 1,
  kMusicSound = 2,
  kClickSound = 3,  // a cockpit switch, a menu button
  kDoubleClickSound = 4,
  kResetSound = 5,  // network reset; also the end of an ejection
  kLeftTyreSound = 6,
  kRightTyreSound = 7,
  kBombBlastSound = 8,  // a 1000-lb bomb
  kFlapsUpSound = 9,
  kFlapsDownSound = 10,
  kGearUpSound = 11,
  kGearDownSound = 12,
  kRocketLaunchSound = 13,
  kRocketSalvoSound = 14,
  kEjectionSound = 15,
  kCanopyOpenSound = 18,
  kCanopyCloseSound = 19,
  kHookDownSound = 20,
  kHookUpSound = 21,
  kFirstHitSound = 22,  // hits on the human plane, 22..27 in turn
  kLastHitSound = 27,

  // Explosions and bursts.
  kNearBlastSound = 28,  // also a ship starting to burn
  kFarBlastSound = 29,
  kRocketImpactSound = 30,
  kMiddleBurstSound = 31,
  kFarBurstSound = 32,
  kHitBurstSound = 33,
  kNearBurstSound = 50,  // also an engine catching fire

  // Engine and flight.
  kEngineStopSound = 51,
  kModemResetSound = 52,
  kHumanCrashSound = 53,
  kEngineLevelSound = 150,  // value 2: level 0..1
  kJetEngineSound = 151,
  kPropellerEngineSound = 152,
  kOutsideViewSound = 157,
  kCockpitViewSound = 158,
  kWindSound = 1006,  // value 2: 0..1
  kTriggerSound = 1019,

  // Bailing out.
  kParachuteFallSound = 1070,  // value 2: feet from the pilot to the aircraft
  kEjectionSeatSound = 1071,
  kJumpSound = 1072,
  kEjectionEndedSound = 1073,  // the ejection stream's end
  kReturnToAircraftSound = 1074,
  kJetFlyBySound = 1075,
  kPropellerFlyBySound = 1076,
  kPropellerFlyBy2Sound = 1077,
  kChuteOpeningSound = 1078,
  kChuteOpenSound = 1079,  // streams the high-g sound

  // The wounded pilot, hits and the ground.
  kFirstWoundSound = 1127,  // 1127..1129
  kLastWoundSound = 1129,
  kHurtSound = 1130,  // the third wound's file again
  kHitScoredSound = 1132,
  kGroundHeightSound = 1135,  // value 2: height above ground
  kGunsOffSound = 1178,       // also the camera passing to the falling pilot

  // The music.
  kMusic1Sound = 1197,
  kMusic2Sound = 1198,

  // The mission-over voices.
  kSovietCapturedVoice = 1205,
  kSovietRescuedVoice = 1206,
  kSovietMissionOverVoice = 1207,
  kSovietKilledVoice = 1208,
  kUsCapturedVoice = 1209,
  kUsRescuedVoice = 1210,
  kUsMissionOverVoice = 1211,
  kUsKilledVoice = 1212,
  kUsWaterVoice = 1213,

  // Engine starts and stops.
  kJetSpoolDownSound = 1217,
  kPropellerStartSound = 1218,
  kPropellerStopSound = 1219,

  // The radio's kill and down calls, five of each: 1226..1230 and so on.
  kFirstUsKillCall = 1226,
  kFirstUsDownCall = 1231,
  kFirstSovietKillCall = 1236,
  kFirstSovietDownCall = 1241,

  // Wingman radio calls, for side 0 and for the other sides.
  kRejoinCall = 1251,
  kAttackCall = 1252,
  kGoHomeCall = 1253,
  kRejoinCallOtherSide = 1254,
  kAttackCallOtherSide = 1255,
  kGoHomeCallOtherSide = 1256,

  kPilotKilledSound = 1257,  // a bailed-out pilot killed by the player: a scream
  kBellySlideLandSound = 1258,
  kBellySlideWaterSound = 1259,
  kBellySlideOverSound = 1260,
};
using enum SoundId;

// A sound as the number a message, a table or a data file holds, and back:
// the only ways between a sound and a plain number.
constexpr int32_t SoundNumber(SoundId sound) { return static_cast<int32_t>(sound); }
constexpr SoundId SoundOfNumber(int32_t number) { return static_cast<SoundId>(number); }
// The sound `n` after `first` in a run of sounds numbered in a row.
constexpr SoundId SoundAfter(SoundId first, int32_t n) { return SoundOfNumber(SoundNumber(first) + n); }

// The radio's calls of one kind, each run of them this long.
inline constexpr int32_t kCallsPerRun = 5;

// The training voice sets: training t (1..kTrainings) speaks cues 1.. from
// its FirstSound on, cue k as sound FirstSound + k - 1. The stream table
// streams cues 1..Streamed from "Sounds\TRt_k.esc" and the sound map names
// cues 1..Named "TRt_k"; the stream table, the sound map and the data set's
// writers take their counts from here. A cue is kept as its number, as the
// lessons' cue tables, the waypoint files and the sound map hold it (-1
// where none is named).
struct TrainingVoiceSet {
  int32_t FirstSound;
  int32_t Streamed;  // the cues with a stream
  int32_t Named;     // the cues the sound map names
};
inline constexpr TrainingVoiceSet kTrainingVoiceSets[] = {
    {6000, 52, 52}, {6070, 46, 46}, {6135, 45, 46}, {6200, 44, 44}, {6264, 45, 46}, {6329, 56, 56},
    {6404, 57, 57}, {6480, 39, 39}, {6539, 29, 28}, {6672, 10, 13}, {6704, 29, 28}, {6761, 11, 11},
    {6831, 11, 11}, {6881, 14, 14}, {6933, 14, 15}, {6983, 15, 15}, {7045, 15, 15}, {7090, 13, 13},
};
inline constexpr int32_t kTrainings = int32_t(std::size(kTrainingVoiceSets));

constexpr const TrainingVoiceSet& VoiceSetOf(int32_t training) { return kTrainingVoiceSets[training - 1]; }
// The cues a set numbers, streamed or named.
constexpr int32_t CueCount(const TrainingVoiceSet& set) { return set.Streamed > set.Named ? set.Streamed : set.Named; }

static_assert([] {
  for (int32_t t = 1; t < kTrainings; ++t) {
    if (VoiceSetOf(t).FirstSound + CueCount(VoiceSetOf(t)) > VoiceSetOf(t + 1).FirstSound) return false;
  }
  return true;
}(), "each training's cues end before the next training's first");

// Reached only for a cue outside its training's set: being no constant, it
// stops the build wherever a cue table or a constant names such a cue.
inline void CueOutsideItsVoiceSet() {}

constexpr int32_t TrainingCue(int32_t training, int32_t cue) {
  if (training < 1 || training > kTrainings || cue < 1 || cue > CueCount(VoiceSetOf(training))) CueOutsideItsVoiceSet();
  return VoiceSetOf(training).FirstSound + cue - 1;
}
inline constexpr int32_t kFirstTrainingCue = TrainingCue(1, 1);
inline constexpr int32_t kLastTrainingCue = TrainingCue(kTrainings, CueCount(VoiceSetOf(kTrainings)));
