/*
 * Expands a few compact tables of numbers and names into one row for each streamed sound, and
 * answers lookups by number and group. BuildRows turns the effect, music, voice, radio and
 * training tables into full rows in that order, composing numbered file names on the way.
 * StreamRows keeps the result in a static that is filled on the first call. FindStreamRow builds
 * its own index over those rows on its first call; the index holds pointers into the vector, so
 * the rows must stay unchanged once built.
 */
#include "audio/stream_table.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "core/process_ids.h"
#include "core/sound_ids.h"

namespace {

// The completion class of an effect row also decides which sound its completion message names;
// BuildRows makes that choice.
constexpr int32_t kNone = 0;
constexpr int32_t kDone = STREAM_DONE_MESSAGE_CLASS;
constexpr int32_t kRequest = SOUND_CUE_MESSAGE_CLASS;
// The completion sound of a row that posts none.
constexpr SoundId kNoCompletion{};

// The rest of an effect's row is the same for the whole table, so BuildRows fills it in: effects
// group, effects volume, not exclusive.
struct EffectRow {
  SoundId number;
  const char* name;
  int32_t completionClass;
};

// The canopy rows are listed with their propeller-set files and completions.
constexpr EffectRow kEffectRows[] = {
    {kBombBlastSound, "1000lb_c", kNone},
    {kFlapsUpSound, "flapsup", kDone},
    {kFlapsDownSound, "flapsdwn", kDone},
    {kGearUpSound, "gearup", kDone},
    {kGearDownSound, "geardown", kDone},
    {kRocketLaunchSound, "rckx2", kNone},
    {kRocketSalvoSound, "rckx6", kNone},
    {kEjectionSound, "Ejection", kRequest},
    {kCanopyOpenSound, "canopen", kRequest},
    {kCanopyCloseSound, "canclse", kRequest},
    {kHookDownSound, "hookdwn", kNone},
    {kHookUpSound, "hookup", kNone},
    {kNearBlastSound, "EXPLSCLS", kNone},
    {kFarBlastSound, "EXPLSFAR", kNone},
    {kRocketImpactSound, "RCKEXP", kNone},
    {kMiddleBurstSound, "FLAKEXP", kNone},
    {kFarBurstSound, "FLAKFAR", kNone},
    {kHitBurstSound, "FLAKWHIT", kNone},
    {kNearBurstSound, "FLAKEXP2", kNone},
    {kJetFlyBySound, "jflyby", kNone},
    {kPropellerFlyBySound, "pflyby", kNone},
    {kPropellerFlyBy2Sound, "pflyby2", kNone},
    {kChuteOpenSound, "highg", kNone},
    {kFirstWoundSound, "hurt1", kNone},
    {SoundAfter(kFirstWoundSound, 1), "hurt2", kNone},
    {kLastWoundSound, "hurt3", kNone},
    {kHurtSound, "hurt3", kNone},
    {kHitScoredSound, "HITOBJ", kNone},
    {kSovietCapturedVoice, "USSRPOW", kDone},
    {kSovietRescuedVoice, "USSRRESC", kDone},
    {kSovietMissionOverVoice, "USSREOC", kDone},
    {kSovietKilledVoice, "USSRKIA", kDone},
    {kUsCapturedVoice, "USAPOW", kDone},
    {kUsRescuedVoice, "USARESC", kDone},
    {kUsMissionOverVoice, "USAEOC", kDone},
    {kUsKilledVoice, "USAKIA", kDone},
    {kUsWaterVoice, "USAWATER", kDone},
    {kJetSpoolDownSound, "jetspldn", kNone},
    {kPropellerStartSound, "propstrt", kNone},
    {kPropellerStopSound, "propstop", kNone},
};

// A run of request numbers whose track or cue numbers rise with them.
struct Run {
  // Both ends are inclusive, and a run of one number has equal ends. In {159, 179, 17} request 159
  // is track 17 and request 179 is track 37.
  int32_t firstNumber, lastNumber, firstIndex;
};

// The suffix ends the file name of each track in the series, so track 17 of "YAK" is VT17YAK.
struct Series {
  const char* suffix;
  StreamGroup group;
  std::vector<Run> runs;
};

// Track numbers continue from one run to the next even where request numbers jump or fall back: in
// "YAK", request 1005 is track 38 and request 969 is track 39. A changed run length therefore
// shifts the first index of the runs after it.
const Series kVoiceTracks[] = {
    {"YAK", StreamGroup::kVoices,
     {{34, 49, 1}, {159, 179, 17}, {1005, 1005, 38}, {969, 1004, 39}, {1007, 1018, 75}, {1199, 1200, 87},
      {1220, 1220, 89}}},
    {"F51", StreamGroup::kVoices, {{65, 83, 1}, {180, 217, 20}, {1020, 1069, 58}, {1246, 1247, 108}}},
    {"F80", StreamGroup::kVoices,
     {{84, 99, 1}, {1089, 1126, 17}, {1201, 1202, 55}, {1223, 1225, 57}, {1248, 1250, 60}}},
    {"MIG", StreamGroup::kVoices, {{124, 133, 1}, {1179, 1196, 11}, {1203, 1204, 29}}},
    {"F86", StreamGroup::kF86Voices, {{1137, 1177, 1}, {1221, 1222, 42}}},
};

// The stream group of each training's cues, in the trainings' order.
constexpr StreamGroup kTrainingGroups[] = {
    StreamGroup::kF86Voices, StreamGroup::kF86Voices, StreamGroup::kF86Voices, StreamGroup::kF86Voices,
    StreamGroup::kTraining,  StreamGroup::kTraining,  StreamGroup::kTraining,  StreamGroup::kRadio,
    StreamGroup::kRadio,     StreamGroup::kRadio,     StreamGroup::kRadio,     StreamGroup::kRadio,
    StreamGroup::kRadio,     StreamGroup::kRadio,     StreamGroup::kRadio,     StreamGroup::kRadio,
    StreamGroup::kRadio,     StreamGroup::kRadio,
};
// The array takes its size from its initialiser, so without this check a training added elsewhere
// would make BuildRows index past the end.
static_assert(std::size(kTrainingGroups) == size_t(kTrainings), "a stream group for each training's cues");

// The last number is inclusive; a run with equal ends is a single call whose name gets no digit.
struct RadioRun {
  SoundId firstNumber, lastNumber;
  const char* name;  // followed by the digit number - firstNumber + 1 when the run has several
};

// The last number belongs to the run, hence one less than the count of calls.
constexpr SoundId LastCall(SoundId first) { return SoundAfter(first, kCallsPerRun - 1); }

constexpr RadioRun kRadioCalls[] = {
    {kFirstUsKillCall, LastCall(kFirstUsKillCall), "USKILL"},
    {kFirstUsDownCall, LastCall(kFirstUsDownCall), "USDWN"},
    {kFirstSovietKillCall, LastCall(kFirstSovietKillCall), "RUSKILL"},
    {kFirstSovietDownCall, LastCall(kFirstSovietDownCall), "RUSDWN"},
    {kRejoinCall, kRejoinCall, "USFORM"},
    {kAttackCall, kAttackCall, "USATT"},
    {kGoHomeCall, kGoHomeCall, "USRTB"},
    {kRejoinCallOtherSide, kRejoinCallOtherSide, "RUSFORM"},
    {kAttackCallOtherSide, kAttackCallOtherSide, "RUSATT"},
    {kGoHomeCallOtherSide, kGoHomeCallOtherSide, "RUSRTB"},
    {kPilotKilledSound, kPilotKilledSound, "SCREAM"},
};

std::string SoundPath(const std::string& name) { return "Sounds\\" + name + ".esc"; }

// The order of the blocks matters only if a number occurs twice: FindStreamRow then keeps the row
// added first.
std::vector<StreamRow> BuildRows() {
  std::vector<StreamRow> rows;
  for (const EffectRow& e : kEffectRows) {
    // A kDone row names its own sound, so "flapsup" reports kFlapsUpSound; a kRequest row such as
    // "canopen" names kResetSound instead.
    SoundId completionId = e.completionClass == kDone      ? e.number
                           : e.completionClass == kRequest ? kResetSound
                                                           : kNoCompletion;
    // The ejection row has class kRequest and would otherwise name kResetSound, so this must come
    // after the general choice.
    if (e.number == kEjectionSound) completionId = kEjectionEndedSound;
    rows.push_back({e.number, SoundPath(e.name), StreamGroup::kEffects, StreamVolume::kEffects, 0, e.completionClass,
                    completionId});
  }
  // Music shares the kVoices group with the voice tracks, so a lookup under kEffects does not find
  // it. It differs from them in taking the music volume and in not being exclusive.
  const std::pair<SoundId, const char*> music[] = {
      {kMusicSound, "music"}, {kMusic1Sound, "music1"}, {kMusic2Sound, "music2"}};
  for (const auto& [number, name] : music) {
    rows.push_back({number, SoundPath(name), StreamGroup::kVoices, StreamVolume::kMusic, 0, kNone, kNoCompletion});
  }
  for (const Series& series : kVoiceTracks) {
    for (const Run& run : series.runs) {
      for (int32_t number = run.firstNumber; number <= run.lastNumber; ++number) {
        // The offset within the run is added to its first track: request 36 in {34, 49, 1} gives 1
        // + 36 - 34 = 3, hence VT3YAK.
        std::string name = "VT" + std::to_string(run.firstIndex + number - run.firstNumber) + series.suffix;
        rows.push_back({SoundOfNumber(number), SoundPath(name), series.group, StreamVolume::kVoice, 1, kNone,
                        kNoCompletion});
      }
    }
  }
  for (const RadioRun& run : kRadioCalls) {
    for (SoundId number = run.firstNumber; number <= run.lastNumber; number = SoundAfter(number, 1)) {
      // Places count from 1, so the first call of the "USKILL" run is USKILL1.
      const int32_t place = SoundNumber(number) - SoundNumber(run.firstNumber) + 1;
      std::string name = run.name;
      if (run.lastNumber > run.firstNumber) name += std::to_string(place);
      // The completion message names the call itself, unlike the voice tracks above, which post
      // none.
      rows.push_back({number, SoundPath(name), StreamGroup::kRadio, StreamVolume::kVoice, 1, kDone, number});
    }
  }
  for (int32_t training = 1; training <= kTrainings; ++training) {
    // Trainings count from 1 and the array from 0, so training 5 takes entry 4, the first
    // kTraining one.
    const StreamGroup group = kTrainingGroups[training - 1];
    // Only the streamed cues of a training get rows; a training with none adds nothing.
    for (int32_t cue = 1; cue <= VoiceSetOf(training).Streamed; ++cue) {
      const SoundId number = SoundOfNumber(TrainingCue(training, cue));
      // Cue 2 of training 3 becomes TR3_2.
      std::string name = "TR" + std::to_string(training) + "_" + std::to_string(cue);
      rows.push_back({number, SoundPath(name), group, StreamVolume::kVoice, 1, kDone, number});
    }
  }
  return rows;
}

}  // namespace

const std::vector<StreamRow>& StreamRows() {
  // Initialisation of a local static runs once even if threads race to it, and the vector lives
  // until the program exits, so callers may keep pointers to its rows.
  static const std::vector<StreamRow> rows = BuildRows();
  return rows;
}

const StreamRow* FindStreamRow(StreamGroup group, SoundId number) {
  static const std::map<SoundId, const StreamRow*> byNumber = [] {
    std::map<SoundId, const StreamRow*> map;
    // emplace leaves an existing entry alone, so the first row of a repeated number wins.
    for (const StreamRow& row : StreamRows()) map.emplace(row.number, &row);
    return map;
  }();
  auto found = byNumber.find(number);
  // The index ignores groups, so the group is checked here: kFlapsUpSound asked for under kRadio
  // gives nullptr even though its row exists.
  return found != byNumber.end() && found->second->group == group ? found->second : nullptr;
}
