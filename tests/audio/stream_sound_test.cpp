// Streamed sounds: the request table and its gates, the stream limit, the
// voice lock, stop and pause, and exact playback of files around the segment
// sizes, mixed through the pulled sound device.

#include <chrono>
#include <map>
#include <set>
#include <sstream>
#include <thread>

#include "audio/stream_sound_obj.h"
#include "audio/stream_table.h"
#include "core/sound_control_messages.h"
#include "core/sound_ids.h"
#include "core/stop_streams_messages.h"
#include "core/system_requests.h"
#include "platform/audio/sound_feeders.h"
#include "tests/audio/sound_fixture.h"
#include "tests/support/id_printing.h"
#include "tools/writers/stand_in_streams.h"
#include "tools/writers/stand_in_training.h"

namespace {

using kelvo_test::Posted;
using kelvo_test::SoundTest;

// The cast relies on the process id belonging to stream objects alone. The result is a snapshot:
// deleting a stream leaves its pointer here dangling, so callers collect again after a deletion.
// Tests also count on the streams coming in the order they were created.
std::vector<CStreamSoundObj*> Streams(CGame& game) {
  std::vector<CProcessObj*> found;
  game.CollectProcesses(found, STREAM_SOUND_PROCESS_ID);
  std::vector<CStreamSoundObj*> streams;
  for (CProcessObj* p : found) streams.push_back(static_cast<CStreamSoundObj*>(p));
  return streams;
}

TEST(StreamTable, GroupsRowsAndGaps) {
  std::map<StreamGroup, int> perGroup;
  std::set<int32_t> numbers;
  for (const StreamRow& row : StreamRows()) {
    ++perGroup[row.group];
    // The insert reports false for a number already seen, so a number listed twice fails, whether
    // in one group or in two.
    EXPECT_TRUE(numbers.insert(SoundNumber(row.number)).second) << row.number << " is in one group only";
  }
  // The five groups add up to the whole table, 40 + 293 + 230 + 158 + 227 = 948, so no row lies
  // outside them.
  EXPECT_EQ(StreamRows().size(), 948u);
  EXPECT_EQ(perGroup[StreamGroup::kEffects], 40);
  EXPECT_EQ(perGroup[StreamGroup::kVoices], 293);
  EXPECT_EQ(perGroup[StreamGroup::kF86Voices], 230);
  EXPECT_EQ(perGroup[StreamGroup::kTraining], 158);
  EXPECT_EQ(perGroup[StreamGroup::kRadio], 227);

  // A completion class and id of 0 mean the end of the sound is not announced. Otherwise these
  // rows mostly announce their own number with class 0x4000; number 15 is the exception, with
  // class 0x4 and id 1073.
  struct Case {
    StreamGroup group;
    int32_t number;
    const char* file;
    StreamVolume volume;
    int32_t exclusive, completionClass, completionId;
  } cases[] = {
      {StreamGroup::kEffects, 9, "Sounds\\flapsup.esc", StreamVolume::kEffects, 0, 0x4000, 9},
      {StreamGroup::kEffects, 8, "Sounds\\1000lb_c.esc", StreamVolume::kEffects, 0, 0, 0},
      {StreamGroup::kEffects, 15, "Sounds\\Ejection.esc", StreamVolume::kEffects, 0, 0x4, 1073},
      {StreamGroup::kEffects, 1129, "Sounds\\hurt3.esc", StreamVolume::kEffects, 0, 0, 0},
      {StreamGroup::kEffects, 1130, "Sounds\\hurt3.esc", StreamVolume::kEffects, 0, 0, 0},
      {StreamGroup::kEffects, 1213, "Sounds\\USAWATER.esc", StreamVolume::kEffects, 0, 0x4000, 1213},
      {StreamGroup::kVoices, 2, "Sounds\\music.esc", StreamVolume::kMusic, 0, 0, 0},
      {StreamGroup::kVoices, 1198, "Sounds\\music2.esc", StreamVolume::kMusic, 0, 0, 0},
      {StreamGroup::kVoices, 34, "Sounds\\VT1YAK.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kVoices, 1004, "Sounds\\VT74YAK.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kVoices, 1005, "Sounds\\VT38YAK.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kVoices, 1007, "Sounds\\VT75YAK.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kVoices, 1069, "Sounds\\VT107F51.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kVoices, 1250, "Sounds\\VT62F80.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kVoices, 1204, "Sounds\\VT30MIG.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kF86Voices, 1222, "Sounds\\VT43F86.esc", StreamVolume::kVoice, 1, 0, 0},
      {StreamGroup::kF86Voices, 6000, "Sounds\\TR1_1.esc", StreamVolume::kVoice, 1, 0x4000, 6000},
      {StreamGroup::kTraining, 6460, "Sounds\\TR7_57.esc", StreamVolume::kVoice, 1, 0x4000, 6460},
      {StreamGroup::kRadio, 1230, "Sounds\\USKILL5.esc", StreamVolume::kVoice, 1, 0x4000, 1230},
      {StreamGroup::kRadio, 1257, "Sounds\\SCREAM.esc", StreamVolume::kVoice, 1, 0x4000, 1257},
      {StreamGroup::kRadio, 7102, "Sounds\\TR18_13.esc", StreamVolume::kVoice, 1, 0x4000, 7102},
  };
  for (const Case& c : cases) {
    const StreamRow* row = FindStreamRow(c.group, SoundOfNumber(c.number));
    ASSERT_NE(row, nullptr) << c.number;
    EXPECT_EQ(row->file, c.file) << c.number;
    EXPECT_EQ(row->volume, c.volume) << c.number;
    EXPECT_EQ(row->bExclusive, c.exclusive) << c.number;
    EXPECT_EQ(row->completionClass, c.completionClass) << c.number;
    EXPECT_EQ(SoundNumber(row->completionId), c.completionId) << c.number;
  }
  EXPECT_EQ(FindStreamRow(StreamGroup::kVoices, kFlapsUpSound), nullptr) << "a sound of another group";
  // Numbers no row uses, both between the ranges and outside them. They are asked of every group,
  // because a lookup sees only the group it is given.
  for (int32_t gap : {-1, 16, 17, 54, 64, 100, 123, 134, 153, 218, 500, 968, 1080, 1131, 1136, 1214, 1216, 6052,
                      6180, 6309, 6682, 6684, 6947, 7103, 100000}) {
    for (StreamGroup group : {StreamGroup::kEffects, StreamGroup::kVoices, StreamGroup::kF86Voices,
                              StreamGroup::kTraining, StreamGroup::kRadio}) {
      EXPECT_EQ(FindStreamRow(group, SoundOfNumber(gap)), nullptr) << gap;
    }
  }
}

TEST(StreamTable, TheStandInSetHasAFileForEveryRow) {
  std::set<std::string> files;
  for (const writers::NamedSound& sound : writers::StandInStreamSounds()) files.insert("Sounds\\" + sound.name);
  // Files and rows are not paired one to one: numbers 1129 and 1130 share hurt3.esc, for example.
  // That is why the set's size differs from the 948 rows and is checked separately.
  EXPECT_EQ(files.size(), 949u);
  for (const StreamRow& row : StreamRows()) EXPECT_TRUE(files.count(row.file)) << row.file;
}

// The mission-over page stays until its voice ends: each stand-in voice
// lasts as long as the line it stands for takes to say, time to take in the
// picture, and not so long that the page keeps the player waiting.
TEST(StreamTable, TheStandInMissionOverVoicesLastLongEnoughToReadThePage) {
  const std::set<std::string> voices = {"USAKIA.esc",  "USSRKIA.esc",  "USAPOW.esc", "USSRPOW.esc", "USARESC.esc",
                                        "USSRRESC.esc", "USAWATER.esc", "USAEOC.esc", "USSREOC.esc"};
  size_t checked = 0;
  for (const writers::SoundSource& source : writers::StandInStreamSoundSources()) {
    if (!voices.count(source.name)) continue;
    const writers::SoundFile file = source.make();
    // Bytes divided by bytes per frame and then by frames per second. For 8-bit mono at 22050,
    // 88200 bytes give 4.0 seconds. The conversion to double comes first, so no fraction is cut
    // off.
    const double seconds = double(file.samples.size()) / file.format.blockAlign / file.format.samplesPerSec;
    EXPECT_GE(seconds, 4.0) << source.name;
    EXPECT_LE(seconds, 8.0) << source.name;
    ++checked;
  }
  // A voice that was renamed or dropped would simply be skipped by the loop; comparing the counts
  // makes it fail instead.
  EXPECT_EQ(checked, voices.size());
}

// The instructor's text stays on the screen while his voice speaks: each
// stand-in cue voice that shows a text lasts long enough to read it (a
// quarter of a second a word, and a second and a half for the shortest
// call), and no longer than a slow speaker would take.
TEST(StreamTable, TheStandInInstructorsVoicesLastLongEnoughToReadTheirText) {
  std::map<std::string, const writers::SoundSource*> sources;
  // The map below keeps pointers into this vector, so it must outlive the map and must not change
  // size. The folder is put before each name so the keys match the rows' file names.
  const std::vector<writers::SoundSource> all = writers::StandInStreamSoundSources();
  for (const writers::SoundSource& source : all) sources.emplace("Sounds\\" + source.name, &source);
  std::map<int32_t, int32_t> wordsOfCue;
  for (const writers::CueText& text : writers::StandInCueTexts()) {
    int32_t words = 0;
    for (const std::string& line : text.lines) {
      std::istringstream in(line);
      // Words are split at white space, so punctuation counts with the word it touches and blank
      // lines add nothing.
      for (std::string word; in >> word;) ++words;
    }
    wordsOfCue[text.cue] = words;
  }
  size_t checked = 0;
  for (const StreamRow& row : StreamRows()) {
    const auto cue = wordsOfCue.find(SoundNumber(row.number));
    if (cue == wordsOfCue.end()) continue;
    // A row whose file has no source makes at() throw, which fails the test rather than passing
    // the row over.
    const writers::SoundFile file = sources.at(row.file)->make();
    const double seconds = double(file.samples.size()) / file.format.blockAlign / file.format.samplesPerSec;
    const double words = cue->second;
    // Up to six words the floor of 1.5 seconds applies. Four words must last 1.5 to 3.9 seconds,
    // ten words 2.5 to 7.5.
    EXPECT_GE(seconds, std::max(1.5, 0.25 * words)) << row.file << ", " << words << " words";
    EXPECT_LE(seconds, 1.5 + 0.6 * words) << row.file << ", " << words << " words";
    ++checked;
  }
  EXPECT_GE(checked, 150u) << "every cue the sound map gives a text has a voice";
}

class StreamSoundTest : public SoundTest {
 protected:
  // Streams still alive are deleted while the game and the sound manager exist, before the base
  // fixture takes them down. The voice lock is static and outlives a test, so it is cleared for
  // the next one.
  void TearDown() override {
    for (CStreamSoundObj* stream : Streams(world.game)) delete stream;
    CStreamSoundObj::VoiceLock = 0;
    SoundTest::TearDown();
  }

  // An 8-bit mono file at the output rate, so every byte is one output frame:
  // values 129.. that never equal the silence value 128.
  std::vector<uint8_t> WriteStreamFile(const std::string& name, uint32_t bytes) {
    writers::SoundFile file{platform::MakePcmFormat(1, 22050, 8), {}, "ZORV"};
    for (uint32_t i = 0; i < bytes; ++i) file.samples.push_back(uint8_t(129 + i % 100));
    std::string error;
    EXPECT_TRUE(writers::WriteSoundFile("Sounds/" + name, file, error)) << error;
    return file.samples;
  }

  // A completion id of 0 makes a stream that announces nothing; any other id is posted with class
  // 0x4000 when the stream ends. The file name is given without its folder.
  CStreamSoundObj* NewStream(const std::string& file, int32_t exclusive = 0, int32_t completionId = 0) {
    return CStreamSoundObj::Create(&world.game, world.executeList.get(), &world.postOffice, &world.gameHandle, sound,
                                   "Sounds\\" + file, 0, exclusive, completionId ? 0x4000 : 0, completionId, 0);
  }

  // Mixes in small steps; after each step every started worker serves the new
  // play position before every stream's Execute runs, so the pulled device
  // never runs ahead of a worker however the machine schedules it. The left
  // channel of the mix.
  std::vector<int16_t> Play(uint32_t frames, const std::function<bool()>& done = nullptr) {
    std::vector<int16_t> left;
    std::vector<int16_t> mix(2 * kStep);
    // Mixing goes in whole steps, so 1000 frames become four steps, 1024 frames. The done test
    // runs before each step, so the samples mixed in the step that posted the awaited message are
    // still in the result.
    for (uint32_t mixed = 0; mixed < frames && !(done && done()); mixed += kStep) {
      sound->pDirectSound->Render(mix.data(), kStep);
      for (uint32_t i = 0; i < kStep; ++i) left.push_back(mix[2 * i]);
      for (CStreamSoundObj* stream : Streams(world.game)) {
        if (!AwaitServiceAfterMix(*stream)) return left;
      }
      for (CStreamSoundObj* stream : Streams(world.game)) stream->Execute();
    }
    return left;
  }

  // Waits until the stream's worker has begun and completed a service after
  // the last mix, or has finished; the deadline only guards against a hang.
  static bool AwaitServiceAfterMix(CStreamSoundObj& stream) {
    // A stream that hasn't started its thread, such as a voice waiting for the lock, has no worker
    // to wait for; its Execute must still run so that it can start.
    if (!stream.bThreadStarted) return true;
    StreamControl& control = stream.Control;
    // With Passes at 5, the sixth pass may have begun before the mix, so only the seventh surely
    // started after it, and the wait is for 7.
    const uint32_t awaited = control.Passes + 2;  // the pass under way may have read the old position
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (control.Passes < awaited && !control.bFinished) {
      // The worker is woken on every round, since a single wake could be used up by the pass
      // already under way.
      control.Feeder.Wake();
      if (std::chrono::steady_clock::now() > deadline) {
        ADD_FAILURE() << "the stream worker stopped serving " << stream.Control.FileName;
        return false;
      }
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
    return true;
  }

  // Runs streams until `posted` holds a message of that class and id.
  bool PlayUntilPosted(int32_t msgClass, int32_t id, std::vector<Posted>& posted, uint32_t maxFrames) {
    bool found = false;
    Play(maxFrames, [&] {
      // Messages are moved into the caller's list even after a match, because callers look there
      // for others that arrived along with the awaited one. As Play asks this only before a step,
      // a message posted in the very last step allowed is not seen.
      for (const Posted& p : TakePosted()) {
        posted.push_back(p);
        found = found || (p.msgClass == msgClass && p.id == id);
      }
      return found;
    });
    return found;
  }

  // Frames per step, about 11.6 milliseconds at 22050 frames a second: small against a segment of
  // 24576 bytes, so a segment is spread over 96 steps for these 8-bit mono files.
  static constexpr uint32_t kStep = 256;
};

TEST_F(StreamSoundTest, FilesAroundTheSegmentSizesPlayExactlyTheirSamplesThenSilence) {
  // Less than one segment, exactly one, one byte more, and six segments plus one byte: the sizes
  // where a partly filled last segment or an off-by-one would show.
  for (uint32_t bytes : {100u, 24576u, 24577u, 6u * 24576u + 1u}) {
    std::vector<uint8_t> samples = WriteStreamFile("Exact.esc", bytes);
    CStreamSoundObj* stream = NewStream("Exact.esc", 0, 77);
    ASSERT_NE(stream, nullptr);
    // Throws away what creating the stream or the round before has posted, so the completion found
    // below belongs to this file.
    TakePosted();
    std::vector<int16_t> left;
    bool finished = false;
    std::vector<int16_t> mix = Play(bytes + 5 * 24576, [&] {
      for (const Posted& p : TakePosted())
        finished = finished || (p.msgClass == STREAM_DONE_MESSAGE_CLASS && p.id == 77);
      return finished;
    });
    ASSERT_TRUE(finished) << bytes << " bytes";
    // The silence before the first sample varies in length and is skipped. This works because the
    // first byte, 129, mixes to (129 - 128) * 256 = 256 and can't be taken for silence.
    size_t start = 0;
    while (start < mix.size() && mix[start] == 0) ++start;
    ASSERT_GE(mix.size(), start + bytes) << bytes;
    // Unsigned 8-bit samples centre on 128 and are widened to 16 bits: 129 becomes 256 and the
    // largest written, 228, becomes 25600. At full volume and the output rate the mix must match
    // exactly.
    for (uint32_t i = 0; i < bytes; ++i) ASSERT_EQ(mix[start + i], (int(samples[i]) - 128) * 256) << bytes << " at " << i;
    for (size_t i = start + bytes; i < mix.size(); ++i) ASSERT_EQ(mix[i], 0) << bytes << ": stale sound at " << i - start;
    // The completion may trail the last sample by one segment and sixteen steps at most, 24576 +
    // 4096 = 28672 frames.
    EXPECT_LE(mix.size() - start - bytes, 24576u + 16 * kStep) << "ends as the silence segment begins";
    EXPECT_EQ(TakePosted(), std::vector<Posted>{}) << "nothing more";
    Play(kStep);
    delete stream;
  }
}

TEST_F(StreamSoundTest, RequestsStartStreamsOnlyThroughTheirGates) {
  std::string error;
  ASSERT_TRUE(writers::WriteSounds(".", writers::StandInStreamSounds(), error)) << error;
  // The two volumes differ from each other and from 0, so the checks on Control.Volume below can
  // tell which setting a stream took.
  Control(kSoundEffectsOn, -700);
  Control(kSoundVoicesOn, -1200);
  struct Case {
    int32_t request;
    int32_t streams;
  } cases[] = {{9, 1}, {2, 1}, {6000, 1}, {1230, 1}, {1005, 1}, {22, 0}, {16, 0}, {6180, 0}, {7103, 0}, {-5, 0}};
  // The requests expected to start nothing include 16, 6180 and 7103, numbers that have no row in
  // the table. Streams are deleted after each case so that every count starts from zero.
  for (const Case& c : cases) {
    Request(c.request);
    EXPECT_EQ(Streams(world.game).size(), size_t(c.streams)) << c.request;
    for (CStreamSoundObj* stream : Streams(world.game)) delete stream;
  }
  Request(9);
  Request(2);
  Request(6000);
  std::vector<CStreamSoundObj*> made = Streams(world.game);
  ASSERT_EQ(made.size(), 3u);
  EXPECT_EQ(made[0]->Control.Volume, -700);
  EXPECT_EQ(made[1]->Control.Volume, 0) << "music volume";
  EXPECT_EQ(made[2]->Control.Volume, -1200);
  EXPECT_EQ(made[2]->bExclusive, 1);
  EXPECT_EQ(made[2]->CompletionClass, int32_t(STREAM_DONE_MESSAGE_CLASS));
  EXPECT_EQ(made[2]->CompletionId, 6000);
  EXPECT_EQ(made[0]->Control.FileName, "Sounds\\flapsup.esc");
  for (CStreamSoundObj* stream : made) delete stream;

  // Sends the requests, counts everything alive and clears it away. Only the streams are removed:
  // the gates stay as earlier messages left them, so the order of the checks below matters, and a
  // stream started by a request sent just before the call would be counted too.
  auto streamsFor = [&](std::initializer_list<int32_t> requests) {
    for (int32_t r : requests) Request(r);
    size_t count = Streams(world.game).size();
    for (CStreamSoundObj* stream : Streams(world.game)) delete stream;
    return count;
  };
  Control(kSoundVoicesOff, 0);
  // Of these six, only 9 and 1205 get through; the music, number 2, is held back with the voices.
  EXPECT_EQ(streamsFor({9, 1205, 2, 34, 6000, 1230}), 2u) << "voices off: effects and mission-over voices only";
  Control(kSoundVoicesOn, 0);
  Request(kJumpSound);
  EXPECT_EQ(streamsFor({9, 2, 6000}), 1u) << "pilot out";
  Request(kReturnToAircraftSound);
  EXPECT_EQ(streamsFor({9, 2, 6000}), 3u);
  Request(kHumanCrashSound);
  EXPECT_EQ(streamsFor({2, 6000, 1206}), 1u) << "own plane lost";
  // Switching the voices on again undoes the state the lost plane left behind, so the next check
  // sees the effect of kStopAllSounds alone.
  Control(kSoundVoicesOn, 0);
  Control(kStopAllSounds);
  EXPECT_EQ(streamsFor({2, 6000, 1206}), 1u) << "after the mission end";
  Control(kSoundVoicesOn, 0);
  Control(kSoundEffectsOff, 0);
  EXPECT_EQ(streamsFor({9, 2, 6000}), 0u) << "effects off";
}

TEST_F(StreamSoundTest, CanopyRowsFollowEngineSetAndPilot) {
  struct Case {
    SoundId set;
    int32_t pilotOut;
    SoundId request;
    const char* file;
    SoundId completion;
    int32_t canopyOpen;
  } cases[] = {
      {kPropellerEngineSound, 0, kCanopyOpenSound, "Sounds\\canopen.esc", kResetSound, 1},
      {kPropellerEngineSound, 1, kCanopyOpenSound, "Sounds\\canopen.esc", kEjectionEndedSound, 1},
      {kJetEngineSound, 0, kCanopyOpenSound, "Sounds\\ecanopen.esc", kResetSound, 1},
      {kJetEngineSound, 1, kCanopyOpenSound, "Sounds\\ecanopen.esc", kResetSound, 1},
      {kPropellerEngineSound, 0, kCanopyCloseSound, "Sounds\\canclse.esc", kResetSound, 0},
      {kJetEngineSound, 1, kCanopyCloseSound, "Sounds\\ecanclse.esc", kResetSound, 0},
  };
  // The completion depends on three things together: only opening the canopy with the propeller
  // set and the pilot out ends in kEjectionEndedSound. The jet set gives kResetSound even with the
  // pilot out.
  for (const Case& c : cases) {
    Control(kStopAllSounds);
    Request(c.set);
    // The flag is written directly, after the engine set is chosen, so each case has exactly the
    // pilot state it names.
    sound->bPilotOut = c.pilotOut;
    // Starts from the opposite of the expected state, so the check on bCanopyOpen passes only if
    // the request changed it.
    sound->bCanopyOpen = 1 - c.canopyOpen;
    Request(c.request);
    std::vector<CStreamSoundObj*> made = Streams(world.game);
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(made[0]->Control.FileName, c.file);
    // These rows announce their end as a sound cue, not as a finished stream, which lets the
    // completion act as a further sound request.
    EXPECT_EQ(made[0]->CompletionClass, int32_t(SOUND_CUE_MESSAGE_CLASS));
    EXPECT_EQ(made[0]->CompletionId, SoundNumber(c.completion)) << c.file << " pilot out " << c.pilotOut;
    EXPECT_EQ(sound->bCanopyOpen, c.canopyOpen);
    delete made[0];
  }
}

TEST_F(StreamSoundTest, ANinthStreamIsDropped) {
  // The same number is asked for nine times: repeats are not merged, each makes its own stream
  // until eight are alive.
  for (int i = 0; i < 9; ++i) Request(9);
  EXPECT_EQ(Streams(world.game).size(), 8u);
  EXPECT_EQ(sound->LiveStreams, 8);
  // Deleting a stream gives its place back at once, without a message or another pass.
  delete Streams(world.game)[0];
  EXPECT_EQ(sound->LiveStreams, 7);
}

TEST_F(StreamSoundTest, VoicesPlayOneAfterAnotherAndAStopCompletesWaiters) {
  WriteStreamFile("One.esc", 3000);
  WriteStreamFile("Two.esc", 3000);
  // The two exclusive streams compete for the one voice lock, and the first created runs first and
  // takes it. The third stream isn't exclusive and plays beside them.
  CStreamSoundObj* first = NewStream("One.esc", 1, 1);
  CStreamSoundObj* second = NewStream("Two.esc", 1, 2);
  CStreamSoundObj* music = NewStream("Two.esc", 0, 3);
  Play(kStep);
  EXPECT_EQ(first->bThreadStarted, 1);
  EXPECT_EQ(second->bThreadStarted, 0) << "waits for the voice lock";
  EXPECT_EQ(music->bThreadStarted, 1) << "music never waits";
  std::vector<Posted> posted;
  ASSERT_TRUE(PlayUntilPosted(STREAM_DONE_MESSAGE_CLASS, 1, posted, 100000));
  // The lock is freed when the first voice ends, but the second takes it only in its own Execute,
  // so one more step is played.
  Play(kStep);
  EXPECT_EQ(second->bThreadStarted, 1) << "the next voice takes the freed lock";
  EXPECT_EQ(CStreamSoundObj::VoiceLock, 1);

  CStreamSoundObj* third = NewStream("One.esc", 1, 4);
  Play(kStep);
  EXPECT_EQ(third->bThreadStarted, 0);
  world.postOffice.Post(STOP_STREAMS_MESSAGE_CLASS, kStopStreams);
  // Completions gathered before the stop are dropped, so ids 2 and 4 must both have come after it.
  posted.clear();
  ASSERT_TRUE(PlayUntilPosted(STREAM_DONE_MESSAGE_CLASS, 4, posted, 50000)) << "a waiting voice completes on a stop";
  std::set<int32_t> completed;
  for (const Posted& p : posted) completed.insert(p.id);
  EXPECT_TRUE(completed.count(2)) << "the playing voice completes too";
}

TEST_F(StreamSoundTest, AFileMissingUnderBothNamesFinishesAndFreesTheLock) {
  // The stream is exclusive so that it takes the voice lock; if a failed open kept the lock, no
  // later voice could start. The completion is posted in spite of the error, so whoever waits for
  // id 5 isn't left waiting.
  CStreamSoundObj* stream = NewStream("Nowhere.esc", 1, 5);
  std::vector<Posted> posted;
  ASSERT_TRUE(PlayUntilPosted(STREAM_DONE_MESSAGE_CLASS, 5, posted, 20000));
  EXPECT_EQ(CStreamSoundObj::VoiceLock, 0);
  EXPECT_EQ(stream->Control.bError, 1);
  // The stream only posts a request for its deletion and doesn't delete itself, which is why its
  // Control can still be read above.
  EXPECT_TRUE(std::find(posted.begin(), posted.end(), Posted{SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess}) !=
              posted.end())
      << "asks for its deletion";
}

TEST_F(StreamSoundTest, PauseHoldsTheStreamWhereItIs) {
  WriteStreamFile("Long.esc", 40000);
  CStreamSoundObj* stream = NewStream("Long.esc", 0, 6);
  // Plays 2560 of the 40000 frames, so the pause falls well inside the file.
  Play(10 * kStep);
  sound->PauseSounds(1);
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  std::vector<int16_t> paused = Play(20 * kStep);
  // The first four steps, 1024 frames, may still carry sound. After them a zero means no file
  // sample is heard, since the written bytes never equal the silence value.
  for (size_t i = 4 * kStep; i < paused.size(); ++i) ASSERT_EQ(paused[i], 0) << "paused at " << i;
  EXPECT_EQ(stream->Control.bFinished, 0);
  sound->PauseSounds(0);
  std::vector<Posted> posted;
  // Completing after the pause is lifted shows that the stream was held and had not ended.
  ASSERT_TRUE(PlayUntilPosted(STREAM_DONE_MESSAGE_CLASS, 6, posted, 200000));
}

TEST_F(StreamSoundTest, AStreamStoppedBeforeItsThreadRanStaysSilent) {
  WriteStreamFile("Quiet.esc", 5000);
  CStreamSoundObj* stream = NewStream("Quiet.esc", 0, 8);
  // The stop is handed straight to the stream before its first Execute, so it arrives while no
  // worker has been started. The stream must still post its completion.
  stream->PutMsg({STOP_STREAMS_MESSAGE_CLASS, kStopStreams, 0, 0});
  bool finished = false;
  std::vector<int16_t> mix = Play(20000, [&] {
    for (const Posted& p : TakePosted()) finished = finished || (p.msgClass == STREAM_DONE_MESSAGE_CLASS && p.id == 8);
    return finished;
  });
  ASSERT_TRUE(finished);
  for (int16_t v : mix) ASSERT_EQ(v, 0);
}

// As the main loop drives a pushed output on a fixed clock: each pass pumps
// (every paced worker feeds first), mixes its step and runs the stream, far
// faster than the machine may let a worker run again once it has ended. The
// pass that posts the completion must not depend on that: every run of the
// same file completes in the same pass.
TEST_F(StreamSoundTest, APacedStreamCompletesInTheSamePassEveryRun) {
  WriteStreamFile("Voice.esc", 30000);
  // Pacing stays on for all the runs and is switched off after them, because the other stream
  // tests keep step with their workers through AwaitServiceAfterMix.
  platform::PaceSoundFeeders(true);
  std::set<int> completionPasses;
  for (int run = 0; run < 40; ++run) {
    CStreamSoundObj* stream = NewStream("Voice.esc", 1, 9);
    ASSERT_NE(stream, nullptr);
    // Every run uses id 9, so messages left from the run before are removed lest they count as
    // this run's completion.
    TakePosted();
    std::vector<int16_t> mix(2 * kStep);
    int completedAt = -1;
    // The 30000 frames alone need 118 passes of 256, so 2000 is a limit only a run that never
    // completes will reach; it leaves completedAt at -1.
    for (int pass = 0; pass < 2000 && completedAt < 0; ++pass) {
      ASSERT_TRUE(platform::FeedSoundFeeders()) << "run " << run << " pass " << pass;
      sound->pDirectSound->Render(mix.data(), kStep);
      stream->Execute();
      for (const Posted& p : TakePosted())
        if (p.msgClass == STREAM_DONE_MESSAGE_CLASS && p.id == 9) completedAt = pass;
    }
    completionPasses.insert(completedAt);
    delete stream;
  }
  platform::PaceSoundFeeders(false);
  // One entry in the set means that the runs agreed. They would also agree if none had completed,
  // each giving -1, so the check after this one is needed as well.
  EXPECT_EQ(completionPasses.size(), 1u) << "first pass " << *completionPasses.begin() << ", last "
                                         << *completionPasses.rbegin();
  EXPECT_NE(*completionPasses.begin(), -1) << "a run never completed";
}

}  // namespace
