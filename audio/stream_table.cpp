#include "audio/stream_table.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/process_ids.h"
#include "core/sound_ids.h"

namespace {

constexpr int32_t kNone = 0;
constexpr int32_t kDone = STREAM_DONE_MESSAGE_CLASS;
constexpr int32_t kRequest = SOUND_CUE_MESSAGE_CLASS;

struct EffectRow {
  int32_t number;
  const char* name;
  int32_t completionClass;
};

// The canopy rows are listed with their propeller-set files and completions.
constexpr EffectRow kEffectRows[] = {
    {8, "1000lb_c", kNone},    {9, "flapsup", kDone},     {10, "flapsdwn", kDone},   {11, "gearup", kDone},
    {12, "geardown", kDone},   {13, "rckx2", kNone},      {14, "rckx6", kNone},      {15, "Ejection", kRequest},
    {18, "canopen", kRequest}, {19, "canclse", kRequest}, {20, "hookdwn", kNone},    {21, "hookup", kNone},
    {28, "EXPLSCLS", kNone},   {29, "EXPLSFAR", kNone},   {30, "RCKEXP", kNone},     {31, "FLAKEXP", kNone},
    {32, "FLAKFAR", kNone},    {33, "FLAKWHIT", kNone},   {50, "FLAKEXP2", kNone},   {1075, "jflyby", kNone},
    {1076, "pflyby", kNone},   {1077, "pflyby2", kNone},  {1079, "highg", kNone},    {1127, "hurt1", kNone},
    {1128, "hurt2", kNone},    {1129, "hurt3", kNone},    {1130, "hurt3", kNone},    {1132, "HITOBJ", kNone},
    {1205, "USSRPOW", kDone},  {1206, "USSRRESC", kDone}, {1207, "USSREOC", kDone},  {1208, "USSRKIA", kDone},
    {1209, "USAPOW", kDone},   {1210, "USARESC", kDone},  {1211, "USAEOC", kDone},   {1212, "USAKIA", kDone},
    {1213, "USAWATER", kDone}, {1217, "jetspldn", kNone}, {1218, "propstrt", kNone}, {1219, "propstop", kNone},
};

// A run of request numbers whose track or cue numbers rise with them.
struct Run {
  int32_t firstNumber, lastNumber, firstIndex;
};

struct Series {
  const char* suffix;
  StreamGroup group;
  std::vector<Run> runs;
};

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

struct Training {
  int32_t training, firstNumber, lastNumber;
  StreamGroup group;
};

constexpr Training kTrainings[] = {
    {1, 6000, 6051, StreamGroup::kF86Voices},  {2, 6070, 6115, StreamGroup::kF86Voices},
    {3, 6135, 6179, StreamGroup::kF86Voices},  {4, 6200, 6243, StreamGroup::kF86Voices},
    {5, 6264, 6308, StreamGroup::kTraining},   {6, 6329, 6384, StreamGroup::kTraining},
    {7, 6404, 6460, StreamGroup::kTraining},   {8, 6480, 6518, StreamGroup::kRadio},
    {9, 6539, 6567, StreamGroup::kRadio},      {10, 6672, 6681, StreamGroup::kRadio},
    {11, 6704, 6732, StreamGroup::kRadio},     {12, 6761, 6771, StreamGroup::kRadio},
    {13, 6831, 6841, StreamGroup::kRadio},     {14, 6881, 6894, StreamGroup::kRadio},
    {15, 6933, 6946, StreamGroup::kRadio},     {16, 6983, 6997, StreamGroup::kRadio},
    {17, 7045, 7059, StreamGroup::kRadio},     {18, 7090, 7102, StreamGroup::kRadio},
};

struct RadioRun {
  int32_t firstNumber, lastNumber;
  const char* name;  // followed by the digit number - firstNumber + 1 when the run has several
};

constexpr RadioRun kRadioCalls[] = {
    {1226, 1230, "USKILL"}, {1231, 1235, "USDWN"},  {1236, 1240, "RUSKILL"}, {1241, 1245, "RUSDWN"},
    {1251, 1251, "USFORM"}, {1252, 1252, "USATT"},  {1253, 1253, "USRTB"},   {1254, 1254, "RUSFORM"},
    {1255, 1255, "RUSATT"}, {1256, 1256, "RUSRTB"}, {1257, 1257, "SCREAM"},
};

std::string SoundPath(const std::string& name) { return "Sounds\\" + name + ".esc"; }

std::vector<StreamRow> BuildRows() {
  std::vector<StreamRow> rows;
  for (const EffectRow& e : kEffectRows) {
    int32_t completionId = e.completionClass == kDone ? e.number : e.completionClass == kRequest ? kResetSound : 0;
    if (e.number == kEjectionSound) completionId = kEjectionEndedSound;
    rows.push_back({e.number, SoundPath(e.name), StreamGroup::kEffects, StreamVolume::kEffects, 0, e.completionClass,
                    completionId});
  }
  const std::pair<int32_t, const char*> music[] = {{2, "music"}, {1197, "music1"}, {1198, "music2"}};
  for (const auto& [number, name] : music) {
    rows.push_back({number, SoundPath(name), StreamGroup::kVoices, StreamVolume::kMusic, 0, kNone, 0});
  }
  for (const Series& series : kVoiceTracks) {
    for (const Run& run : series.runs) {
      for (int32_t number = run.firstNumber; number <= run.lastNumber; ++number) {
        std::string name = "VT" + std::to_string(run.firstIndex + number - run.firstNumber) + series.suffix;
        rows.push_back({number, SoundPath(name), series.group, StreamVolume::kVoice, 1, kNone, 0});
      }
    }
  }
  for (const RadioRun& run : kRadioCalls) {
    for (int32_t number = run.firstNumber; number <= run.lastNumber; ++number) {
      std::string name = run.name;
      if (run.lastNumber > run.firstNumber) name += std::to_string(number - run.firstNumber + 1);
      rows.push_back({number, SoundPath(name), StreamGroup::kRadio, StreamVolume::kVoice, 1, kDone, number});
    }
  }
  for (const Training& t : kTrainings) {
    for (int32_t number = t.firstNumber; number <= t.lastNumber; ++number) {
      std::string name = "TR" + std::to_string(t.training) + "_" + std::to_string(number - t.firstNumber + 1);
      rows.push_back({number, SoundPath(name), t.group, StreamVolume::kVoice, 1, kDone, number});
    }
  }
  return rows;
}

}  // namespace

const std::vector<StreamRow>& StreamRows() {
  static const std::vector<StreamRow> rows = BuildRows();
  return rows;
}

const StreamRow* FindStreamRow(StreamGroup group, int32_t number) {
  static const std::map<int32_t, const StreamRow*> byNumber = [] {
    std::map<int32_t, const StreamRow*> map;
    for (const StreamRow& row : StreamRows()) map.emplace(row.number, &row);
    return map;
  }();
  auto found = byNumber.find(number);
  return found != byNumber.end() && found->second->group == group ? found->second : nullptr;
}
