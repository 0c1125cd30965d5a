#include "tools/writers/stand_in_streams.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "audio/stream_table.h"
#include "core/sound_ids.h"
#include "tools/writers/quick_round.h"
#include "tools/writers/quick_sine.h"
#include "tools/writers/turning_sines.h"

namespace writers {
namespace {

constexpr double kPi = 3.14159265358979323846;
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
  const auto argument = [&](uint32_t i) { return 2 * kPi * hz * (double(i) / rate); };
  TurningSines tones(argument, 2 * kPi * hz / rate);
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
      return sample(std::sin(2 * kPi * hz * t) + 0.3 * std::sin(4 * kPi * hz * t));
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
      const double melody = sine(2 * kPi * scale[note] * t) * envelope;
      return 7000.0 * melody + 3000.0 * sine(2 * kPi * 131.0 * (piece + 1) * t);
    });
  }
  return values;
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
  int piece = 0;
  for (const StreamRow& row : StreamRows()) {
    if (!written.insert(row.file).second) continue;
    if (row.volume == StreamVolume::kMusic) {
      sources.push_back({FileNameOf(row.file), [piece = piece++] {
                           return SoundFile{platform::MakePcmFormat(1, kRate, 16), Samples16(Tune(piece)), "ZORV"};
                         }});
    } else {
      const uint32_t rate = row.volume == StreamVolume::kVoice ? kVoiceRate : kRate;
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
