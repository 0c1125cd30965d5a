#pragma once
// The sound numbers, named once, as their own type: a number becomes a sound
// only where the code says so. A sound is asked for by posting class
// SOUND_CUE_MESSAGE_CLASS with the sound number as id; a streamed sound that
// reports its end posts STREAM_DONE_MESSAGE_CLASS with the same number. The
// sound manager plays the low numbers from its own slots and streams the rest
// (audio/stream_table.cpp lists the streamed numbers with their files).

#include <cstdint>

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

// The training voice cues: cue k (from 1) of training t (1..18) is the
// sound kTrainingCueBase[t - 1] + k - 1, streamed from "Sounds\TRt_k.esc".
// A cue is kept as its number, as the lessons' cue tables, the waypoint
// files and the sound map hold it (-1 where none is named).
inline constexpr int32_t kTrainings = 18;
inline constexpr int32_t kTrainingCueBase[kTrainings] = {6000, 6070, 6135, 6200, 6264, 6329, 6404, 6480, 6539,
                                                         6672, 6704, 6761, 6831, 6881, 6933, 6983, 7045, 7090};
constexpr int32_t TrainingCue(int32_t training, int32_t cue) { return kTrainingCueBase[training - 1] + cue - 1; }
inline constexpr int32_t kFirstTrainingCue = TrainingCue(1, 1);
inline constexpr int32_t kLastTrainingCue = TrainingCue(18, 13);
