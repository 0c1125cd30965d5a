#include "tools/writers/stand_in_streams.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <set>

#include "audio/stream_table.h"
#include "core/sound_ids.h"
#include "tools/writers/quick_round.h"
#include "tools/writers/quick_sine.h"
#include "tools/writers/stand_in_training.h"
#include "tools/writers/turning_sines.h"

namespace writers {
namespace {

constexpr uint32_t kRate = 22050;
constexpr uint32_t kVoiceRate = 11025;  // voices and radio sound thinner

// The quick sines move a sample by at most 1.2e4 kQuickSineError, and the
// sums round apart by well under 1e-11: the library sines' sample lies
// within this of the quick one.
constexpr double kSampleDoubt = 1e-8;

// A sample worked out by `sample` with a sine, as the library's sine gives it.
template <class Sample>
int16_t SampleValue(Sample sample) {
  return int16_t(SettledRound(sample(QuickSine{}), kSampleDoubt, [&] { return sample(LibrarySine{}); }));
}

// A tone with a short fade in and out, so the stream starts and ends softly.
// Its sines come from turning: the overtone's argument is twice the tone's
// (doubling rounds nothing), so its sine is 2 sin a cos a.
std::vector<int16_t> Tone(double hz, double seconds, uint32_t rate) {
  const uint32_t frames = uint32_t(rate * seconds);
  std::vector<int16_t> values(frames);
  const auto argument = [&](uint32_t i) { return 2 * std::numbers::pi * hz * (double(i) / rate); };
  TurningSines tones(argument, 2 * std::numbers::pi * hz / rate);
  // An argument and i steps each round off i times the exact step by under
  // 2.3e-16 of the largest argument; a sine or cosine off by e moves the
  // wave by at most 2.2 e, the sample by 2e4 e.
  const double angleDoubt = 4.6e-16 * std::fabs(argument(frames));
  const double doubt = kSampleDoubt + 2e4 * tones.Error(angleDoubt);
  for (uint32_t i = 0; i < frames; ++i) {
    const double t = double(i) / rate;
    const double fade = std::min({1.0, t * 50.0, (seconds - t) * 50.0});
    const auto sample = [&](double wave) { return 9000.0 * fade * wave; };
    const SineCosine tone = tones.Next();
    values[i] = int16_t(SettledRound(sample(tone.sine + 0.3 * (2 * tone.sine * tone.cosine)), doubt, [&] {
      return sample(std::sin(2 * std::numbers::pi * hz * t) + 0.3 * std::sin(4 * std::numbers::pi * hz * t));
    }));
  }
  return values;
}

// A tune of eight notes a bar over a steady low note.
std::vector<int16_t> Tune(int piece) {
  constexpr double kSeconds = 10.0;
  const double scale[] = {262, 294, 330, 349, 392, 440, 494, 523};
  std::vector<int16_t> values(uint32_t(kRate * kSeconds));
  for (uint32_t i = 0; i < values.size(); ++i) {
    const double t = double(i) / kRate;
    const int note = (int(t * 4) * (piece + 3)) % 8;
    const double inNote = std::fmod(t * 4, 1.0);
    const double envelope = std::exp(-3.0 * inNote);
    values[i] = SampleValue([&](auto sine) {
      const double melody = sine(2 * std::numbers::pi * scale[note] * t) * envelope;
      return 7000.0 * melody + 3000.0 * sine(2 * std::numbers::pi * 131.0 * (piece + 1) * t);
    });
  }
  return values;
}

// The mission-over page's voices, each standing for a spoken line: the
// page stays until its voice ends, so the stand-in lasts as long as the line
// would take to say, and never less than kShortestLine, time to take in the
// picture.
struct SpokenLine {
  SoundId sound;
  const char* words;
};
constexpr SpokenLine kSpokenLines[] = {
    {kUsKilledVoice, "We regret to report that your pilot was killed in action over Korea"},
    {kSovietKilledVoice, "Comrade pilot, you fell in battle; the regiment will remember your name"},
    {kUsCapturedVoice, "Your pilot was shot down behind enemy lines and taken prisoner of war"},
    {kSovietCapturedVoice, "Comrade pilot, you came down behind the enemy's lines and were taken prisoner"},
    {kUsRescuedVoice, "Your pilot came down in friendly territory and was picked up by a rescue team"},
    {kSovietRescuedVoice, "Comrade pilot, you came down among our own troops and were brought back safely"},
    {kUsWaterVoice, "Your pilot ditched at sea and was pulled from the water by a rescue helicopter"},
    {kUsMissionOverVoice, "Your tour of duty is over; well done, and have a safe trip home"},
    {kSovietMissionOverVoice, "Comrade pilot, your tour of duty is over; the motherland thanks you"},
};
constexpr double kSecondsPerWord = 0.4;  // an unhurried announcer
constexpr double kShortestLine = 4.0;
constexpr double kWordSounded = 0.7;     // of each word's time; the rest is the gap

const SpokenLine* SpokenLineOf(SoundId sound) {
  for (const SpokenLine& line : kSpokenLines) {
    if (line.sound == sound) return &line;
  }
  return nullptr;
}

int32_t WordCount(const char* words) {
  int32_t count = 0;
  for (bool inWord = false; *words; ++words) {
    const bool letter = *words != ' ';
    if (letter && !inWord) ++count;
    inWord = letter;
  }
  return count;
}

// How a stand-in voice speaks its line: the time given each word, and the
// least the whole line lasts.
struct Delivery {
  double secondsPerWord;
  double shortest;
};
constexpr Delivery kAnnouncer{kSecondsPerWord, kShortestLine};
// The instructor speaks as briskly as an announcer, and even his shortest
// call lasts long enough for its text, shown while he speaks, to be read.
constexpr Delivery kInstructor{kSecondsPerWord, 1.5};

// One tone a word, its pitch rising and falling as a sentence's does and
// dropping at the end, with a short gap after each word.
SoundFile SpokenLineFile(const std::string& words, const Delivery& delivery, uint32_t rate) {
  const int32_t count = std::max(1, WordCount(words.c_str()));
  const double slot = std::max(delivery.secondsPerWord, delivery.shortest / count);
  std::vector<int16_t> values;
  for (int32_t w = 0; w < count; ++w) {
    const double fall = double(w) / count;
    const double hz = 180.0 * (1.0 + 0.12 * ((w * 5) % 3) - 0.25 * fall);
    const std::vector<int16_t> word = Tone(hz, slot * kWordSounded, rate);
    values.insert(values.end(), word.begin(), word.end());
    values.resize(size_t(std::lround((w + 1) * slot * rate)), 0);
  }
  return {platform::MakePcmFormat(1, rate, 16), Samples16(values), "ZORV"};
}

// The words of each instructor's cue that shows a text, by cue number.
std::map<int32_t, std::string> InstructorLines() {
  std::map<int32_t, std::string> lines;
  for (const CueText& text : StandInCueTexts()) {
    std::string words;
    for (const std::string& line : text.lines) words += (words.empty() ? "" : " ") + line;
    lines.emplace(text.cue, words);
  }
  return lines;
}

std::string FileNameOf(const std::string& path) { return path.substr(path.find('\\') + 1); }

SoundFile ToneFile(int32_t number, uint32_t rate) {
  const double hz = 220.0 + (number * 37) % 660;
  const double seconds = 0.3 + 0.1 * (number % 8);
  return {platform::MakePcmFormat(1, rate, 16), Samples16(Tone(hz, seconds, rate)), "ZORV"};
}

}  // namespace

std::vector<SoundSource> StandInStreamSoundSources() {
  std::vector<SoundSource> sources;
  std::set<std::string> written;
  const std::map<int32_t, std::string> instructor = InstructorLines();
  int piece = 0;
  for (const StreamRow& row : StreamRows()) {
    if (!written.insert(row.file).second) continue;
    if (row.volume == StreamVolume::kMusic) {
      sources.push_back({FileNameOf(row.file), [piece = piece++] {
                           return SoundFile{platform::MakePcmFormat(1, kRate, 16), Samples16(Tune(piece)), "ZORV"};
                         }});
    } else {
      const uint32_t rate = row.volume == StreamVolume::kVoice ? kVoiceRate : kRate;
      if (const SpokenLine* line = SpokenLineOf(row.number)) {
        sources.push_back({FileNameOf(row.file), [line] { return SpokenLineFile(line->words, kAnnouncer, kVoiceRate); }});
        continue;
      }
      if (auto cue = instructor.find(SoundNumber(row.number)); cue != instructor.end()) {
        sources.push_back({FileNameOf(row.file), [words = cue->second, rate] {
                             return SpokenLineFile(words, kInstructor, rate);
                           }});
        continue;
      }
      sources.push_back(
          {FileNameOf(row.file), [number = SoundNumber(row.number), rate] { return ToneFile(number, rate); }});
    }
  }
  sources.push_back({"ecanopen.esc", [] { return ToneFile(SoundNumber(kCanopyOpenSound) + 1000, kRate); }});
  sources.push_back({"ecanclse.esc", [] { return ToneFile(SoundNumber(kCanopyCloseSound) + 1000, kRate); }});
  return sources;
}

std::vector<NamedSound> StandInStreamSounds() {
  std::vector<NamedSound> sounds;
  for (const SoundSource& source : StandInStreamSoundSources()) sounds.push_back({source.name, source.make()});
  return sounds;
}

}  // namespace writers
