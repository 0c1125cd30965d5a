/*
 * Looks a command up by name, checks how many words follow it, and runs its function over a
 * `Words` reader. Each function takes its operands in command-line order, and measures and prints
 * only after asking Refused. Failures thus travel as a reason kept in `Words`, which
 * RunProbeCommand turns into the error line and status 1. A new command needs a function of this
 * shape, an entry in Commands and a line in the usage text.
 */
#include "tools/frame_probe/probe_command.h"

#include <cstdio>
#include <functional>
#include <map>
#include <optional>

#include "tools/frame_probe/area.h"
#include "tools/frame_probe/colour_match.h"
#include "tools/frame_probe/measures.h"
#include "tools/frame_probe/number_text.h"

namespace frame_probe {
namespace {

constexpr const char* kUsage =
    "usage: kelvo-frame-probe size FILE\n"
    "       kelvo-frame-probe pixel FILE X Y\n"
    "       kelvo-frame-probe colour-share FILE AREA COLOUR FUZZ\n"
    "       kelvo-frame-probe near-pixels FILE AREA COLOUR FUZZ\n"
    "       kelvo-frame-probe dark-share FILE AREA PERCENT\n"
    "       kelvo-frame-probe mean-saturation FILE AREA\n"
    "       kelvo-frame-probe hsl-share FILE AREA [--black-disc=X,Y,R] BOUND...\n"
    "       kelvo-frame-probe differing FILE AREA FILE AREA\n"
    "AREA is WxH+X+Y, COLOUR rgb(R,G,B), FUZZ and PERCENT N%, BOUND such as hue<0.11\n";

// The words after the command's name, read in order. A word that does not
// fit, or a file that cannot be read, leaves a stand-in value and the reason;
// the first reason is the one kept, and the command measures nothing once
// there is one.
class Words {
 public:
  explicit Words(const std::vector<std::string>& words) : words_(words) {}

  size_t Left() const { return words_.size() - next_; }
  // Peek and Take do not check that a word is left. The word counts in Commands, or a test of
  // Left, must ensure it.
  const std::string& Peek() const { return words_[next_]; }
  const std::string& Take() { return words_[next_++]; }
  // An empty reason means no refusal, so Refuse has to be given some text to take effect.
  bool Refused() const { return !reason_.empty(); }
  const std::string& Reason() const { return reason_; }
  void Refuse(const std::string& reason) {
    if (reason_.empty()) reason_ = reason;
  }

  // Takes the word even when it does not parse, so the words after it still reach the right
  // parsers. A failed parse returns a value-initialised result, such as 0 for ParseWhole, which
  // must not be measured with.
  template <typename Parse>
  auto TakeAs(Parse parse, const char* what) {
    const std::string& word = Take();
    auto value = parse(word);
    if (!value) Refuse("not " + std::string(what) + ": " + word);
    return value.value_or(typename decltype(value)::value_type{});
  }

 private:
  // Held by reference, as are the words Peek and Take return, so the vector must outlive the
  // reader and stay unchanged.
  const std::vector<std::string>& words_;
  // Word 0 is the command's name.
  size_t next_ = 1;
  std::string reason_;
};

RgbPicture TakePicture(Words& words) {
  std::string error;
  auto picture = ReadRgbPicture(words.Take(), error);
  if (!picture) words.Refuse(error);
  // After a failed read the caller carries on with a default picture, and stops when it asks
  // Refused.
  return picture.value_or(RgbPicture{});
}

Area TakeArea(Words& words, const RgbPicture& picture) {
  // Peeked before TakeAs moves on, so that the message below can quote the word.
  const std::string& word = words.Peek();
  const auto area = ClipArea(words.TakeAs(ParseArea, "an area WxH+X+Y"), picture);
  // A malformed word gets here too, since an area of size 0 clips to nullopt. TakeAs has already
  // given its reason by then, and the first one stands.
  if (!area) words.Refuse("the area " + word + " lies outside the frame");
  return area.value_or(Area{});
}

std::string Share(double share) {
  char text[32];
  // Six significant digits without trailing zeros: a third prints as 0.333333, a half as 0.5 and a
  // millionth as 1e-06. All of these forms fit the buffer with room to spare.
  std::snprintf(text, sizeof text, "%.6g", share);
  return text;
}

std::optional<Disc> ParseDisc(std::string_view text) {
  constexpr std::string_view kOption = "--black-disc=";
  if (!text.starts_with(kOption)) return std::nullopt;
  text.remove_prefix(kOption.size());
  const auto parts = SplitInThree(text);
  if (!parts) return std::nullopt;
  const auto x = ParseWhole((*parts)[0]);
  const auto y = ParseWhole((*parts)[1]);
  const auto radius = ParseWhole((*parts)[2]);
  if (!x || !y || !radius) return std::nullopt;
  // The centre is not checked against the frame, so a disc may lie partly or wholly outside it.
  return Disc{*x, *y, *radius};
}

void Size(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  if (words.Refused()) return;
  out << picture.Width() << 'x' << picture.Height() << '\n';
}

void Pixel(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  const int x = words.TakeAs(ParseWhole, "a column");
  const int y = words.TakeAs(ParseWhole, "a row");
  // Only the upper edges need a test, because ParseWhole gives no negative number.
  if (x >= picture.Width() || y >= picture.Height()) words.Refuse("the pixel lies outside the frame");
  if (words.Refused()) return;
  const Rgb pixel = picture.At(x, y);
  // Widened to int, since a stream prints a uint8_t as a character.
  out << int{pixel.r} << ',' << int{pixel.g} << ',' << int{pixel.b} << '\n';
}

void ColourShareCommand(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  const Area area = TakeArea(words, picture);
  const Rgb colour = words.TakeAs(ParseColour, "a colour rgb(R,G,B)");
  const double fuzz = words.TakeAs(ParsePercent, "a fuzz N%");
  if (words.Refused()) return;
  out << Share(ColourShare(picture, area, colour, fuzz)) << '\n';
}

void NearPixelsCommand(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  const Area area = TakeArea(words, picture);
  const Rgb colour = words.TakeAs(ParseColour, "a colour rgb(R,G,B)");
  const double fuzz = words.TakeAs(ParsePercent, "a fuzz N%");
  if (words.Refused()) return;
  // When no pixel is near, nothing is printed and the command still succeeds.
  for (const Place& place : NearPixels(picture, area, colour, fuzz)) out << place.x << ' ' << place.y << '\n';
}

void DarkShareCommand(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  const Area area = TakeArea(words, picture);
  const double percent = words.TakeAs(ParsePercent, "a percentage N%");
  if (words.Refused()) return;
  out << Share(DarkShare(picture, area, percent)) << '\n';
}

void MeanSaturationCommand(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  const Area area = TakeArea(words, picture);
  if (words.Refused()) return;
  out << Share(MeanSaturation(picture, area)) << '\n';
}

void HslShareCommand(Words& words, std::ostream& out) {
  const RgbPicture picture = TakePicture(words);
  const Area area = TakeArea(words, picture);
  std::optional<Disc> disc;
  // The disc is looked for only straight after the area; further on the same word is read as a
  // bound and refused. Any word starting with -- is tried as a disc, so a misspelt option is
  // reported as one.
  if (words.Left() > 0 && words.Peek().starts_with("--")) disc = words.TakeAs(ParseDisc, "a disc --black-disc=X,Y,R");
  std::vector<HslBound> bounds;
  while (words.Left() > 0) bounds.push_back(words.TakeAs(ParseHslBound, "a bound such as hue<0.11"));
  // A disc alone satisfies the count of three words, so the lack of a bound has to be caught here.
  // A bound that fails to parse is still pushed and keeps its own reason.
  if (bounds.empty()) words.Refuse("no bound such as hue<0.11");
  if (words.Refused()) return;
  out << Share(HslShare(picture, area, bounds, disc ? &*disc : nullptr)) << '\n';
}

void DifferingCommand(Words& words, std::ostream& out) {
  const RgbPicture a = TakePicture(words);
  const Area areaA = TakeArea(words, a);
  const RgbPicture b = TakePicture(words);
  const Area areaB = TakeArea(words, b);
  // Compares the sizes after clipping. In frames 100 wide, 10x10+0+0 stays whole but 10x10+95+0 is
  // cut to 5x10, so this pair is refused although both words ask for one size.
  if (areaA.width != areaB.width || areaA.height != areaB.height) {
    words.Refuse("the areas differ in size within their frames");
  }
  if (words.Refused()) return;
  out << DifferingPixels(a, areaA, b, areaB) << '\n';
}

struct Command {
  // Both limits are inclusive. The commands take words without checking for the end, so the lower
  // limit must cover each word a function reads unconditionally.
  size_t fewestWords, mostWords;  // after the command's name
  std::function<void(Words&, std::ostream&)> run;
};

const std::map<std::string, Command, std::less<>>& Commands() {
  // Built on the first call and kept, so iterators from separate calls can be compared. The upper
  // limit of hsl-share leaves its number of bounds open, and its lower one stands for a file, an
  // area and one more word.
  static const std::map<std::string, Command, std::less<>> kCommands{
      {"size", {1, 1, Size}},
      {"pixel", {3, 3, Pixel}},
      {"colour-share", {4, 4, ColourShareCommand}},
      {"near-pixels", {4, 4, NearPixelsCommand}},
      {"dark-share", {3, 3, DarkShareCommand}},
      {"mean-saturation", {2, 2, MeanSaturationCommand}},
      {"hsl-share", {3, SIZE_MAX, HslShareCommand}},
      {"differing", {4, 4, DifferingCommand}},
  };
  return kCommands;
}

}  // namespace

int RunProbeCommand(const std::vector<std::string>& words, std::ostream& out, std::ostream& err) {
  const auto command = words.empty() ? Commands().end() : Commands().find(words.front());
  // The order of the tests matters: with no words the iterator is the end, which settles the
  // condition before size() - 1 could wrap or the iterator be read.
  if (command == Commands().end() || words.size() - 1 < command->second.fewestWords ||
      words.size() - 1 > command->second.mostWords) {
    err << kUsage;
    return 2;
  }
  Words rest(words);
  command->second.run(rest, out);
  // A refused command has printed nothing to `out`, since each one asks Refused before it writes.
  if (!rest.Refused()) return 0;
  err << "kelvo-frame-probe: " << rest.Reason() << '\n';
  return 1;
}

}  // namespace frame_probe
