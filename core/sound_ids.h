#pragma once
// The sound numbers, named once. A sound is asked for by posting class
// SOUND_CUE_MESSAGE_CLASS with the sound number as id; a streamed sound that
// reports its end posts STREAM_DONE_MESSAGE_CLASS with the same number. The
// sound manager plays the low numbers from its own slots and streams the rest
// (audio/stream_table.cpp lists the streamed numbers with their files).

#include <cstdint>

// Guns, switches and the plane's own noises.
inline constexpr int32_t kMachineGunSound = 0;
inline constexpr int32_t kCannonSound = 1;
inline constexpr int32_t kMusicSound = 2;
inline constexpr int32_t kClickSound = 3;  // a cockpit switch, a menu button
inline constexpr int32_t kDoubleClickSound = 4;
inline constexpr int32_t kResetSound = 5;  // network reset; also the end of an ejection
inline constexpr int32_t kLeftTyreSound = 6;
inline constexpr int32_t kRightTyreSound = 7;
inline constexpr int32_t kBombBlastSound = 8;  // a 1000-lb bomb
inline constexpr int32_t kFlapsUpSound = 9;
inline constexpr int32_t kFlapsDownSound = 10;
inline constexpr int32_t kGearUpSound = 11;
inline constexpr int32_t kGearDownSound = 12;
inline constexpr int32_t kRocketLaunchSound = 13;
inline constexpr int32_t kRocketSalvoSound = 14;
inline constexpr int32_t kEjectionSound = 15;
inline constexpr int32_t kCanopyOpenSound = 18;
inline constexpr int32_t kCanopyCloseSound = 19;
inline constexpr int32_t kHookDownSound = 20;
inline constexpr int32_t kHookUpSound = 21;
inline constexpr int32_t kFirstHitSound = 22;  // hits on the human plane, 22..27 in turn
inline constexpr int32_t kLastHitSound = 27;

// Explosions and bursts.
inline constexpr int32_t kNearBlastSound = 28;  // also a ship starting to burn
inline constexpr int32_t kFarBlastSound = 29;
inline constexpr int32_t kRocketImpactSound = 30;
inline constexpr int32_t kMiddleBurstSound = 31;
inline constexpr int32_t kFarBurstSound = 32;
inline constexpr int32_t kHitBurstSound = 33;
inline constexpr int32_t kNearBurstSound = 50;  // also an engine catching fire

// Engine and flight.
inline constexpr int32_t kEngineStopSound = 51;
inline constexpr int32_t kModemResetSound = 52;
inline constexpr int32_t kHumanCrashSound = 53;
inline constexpr int32_t kEngineLevelSound = 150;  // value 2: level 0..1
inline constexpr int32_t kJetEngineSound = 151;
inline constexpr int32_t kPropellerEngineSound = 152;
inline constexpr int32_t kOutsideViewSound = 157;
inline constexpr int32_t kCockpitViewSound = 158;
inline constexpr int32_t kWindSound = 1006;  // value 2: 0..1
inline constexpr int32_t kTriggerSound = 1019;

// Bailing out.
inline constexpr int32_t kParachuteFallSound = 1070;  // value 2: feet from the pilot to the aircraft
inline constexpr int32_t kEjectionSeatSound = 1071;
inline constexpr int32_t kJumpSound = 1072;
inline constexpr int32_t kEjectionEndedSound = 1073;  // the ejection stream's end
inline constexpr int32_t kReturnToAircraftSound = 1074;
inline constexpr int32_t kJetFlyBySound = 1075;
inline constexpr int32_t kPropellerFlyBySound = 1076;
inline constexpr int32_t kPropellerFlyBy2Sound = 1077;
inline constexpr int32_t kChuteOpeningSound = 1078;
inline constexpr int32_t kChuteOpenSound = 1079;  // streams the high-g sound

// The wounded pilot, hits and the ground.
inline constexpr int32_t kFirstWoundSound = 1127;  // 1127..1129
inline constexpr int32_t kLastWoundSound = 1129;
inline constexpr int32_t kHurtSound = 1130;  // the third wound's file again
inline constexpr int32_t kHitScoredSound = 1132;
inline constexpr int32_t kGroundHeightSound = 1135;  // value 2: height above ground
inline constexpr int32_t kGunsOffSound = 1178;       // also the camera passing to the falling pilot

// The music.
inline constexpr int32_t kMusic1Sound = 1197;
inline constexpr int32_t kMusic2Sound = 1198;

// The mission-over voices.
inline constexpr int32_t kSovietCapturedVoice = 1205;
inline constexpr int32_t kSovietRescuedVoice = 1206;
inline constexpr int32_t kSovietMissionOverVoice = 1207;
inline constexpr int32_t kSovietKilledVoice = 1208;
inline constexpr int32_t kUsCapturedVoice = 1209;
inline constexpr int32_t kUsRescuedVoice = 1210;
inline constexpr int32_t kUsMissionOverVoice = 1211;
inline constexpr int32_t kUsKilledVoice = 1212;
inline constexpr int32_t kUsWaterVoice = 1213;

// Engine starts and stops.
inline constexpr int32_t kJetSpoolDownSound = 1217;
inline constexpr int32_t kPropellerStartSound = 1218;
inline constexpr int32_t kPropellerStopSound = 1219;

// The radio's kill and down calls, five of each: 1226..1230 and so on.
inline constexpr int32_t kFirstUsKillCall = 1226;
inline constexpr int32_t kFirstUsDownCall = 1231;
inline constexpr int32_t kFirstSovietKillCall = 1236;
inline constexpr int32_t kFirstSovietDownCall = 1241;
inline constexpr int32_t kCallsPerRun = 5;

// Wingman radio calls, for side 0 and for the other sides.
inline constexpr int32_t kRejoinCall = 1251;
inline constexpr int32_t kAttackCall = 1252;
inline constexpr int32_t kGoHomeCall = 1253;
inline constexpr int32_t kRejoinCallOtherSide = 1254;
inline constexpr int32_t kAttackCallOtherSide = 1255;
inline constexpr int32_t kGoHomeCallOtherSide = 1256;

inline constexpr int32_t kPilotKilledSound = 1257;  // a bailed-out pilot killed by the player: a scream
inline constexpr int32_t kBellySlideLandSound = 1258;
inline constexpr int32_t kBellySlideWaterSound = 1259;
inline constexpr int32_t kBellySlideOverSound = 1260;

// The training voice cues: cue k (from 1) of training t (1..18) is the
// sound kTrainingCueBase[t - 1] + k - 1, streamed from "Sounds\TRt_k.esc".
inline constexpr int32_t kTrainings = 18;
inline constexpr int32_t kTrainingCueBase[kTrainings] = {6000, 6070, 6135, 6200, 6264, 6329, 6404, 6480, 6539,
                                                         6672, 6704, 6761, 6831, 6881, 6933, 6983, 7045, 7090};
constexpr int32_t TrainingCue(int32_t training, int32_t cue) { return kTrainingCueBase[training - 1] + cue - 1; }
inline constexpr int32_t kFirstTrainingCue = TrainingCue(1, 1);
inline constexpr int32_t kLastTrainingCue = TrainingCue(18, 13);
