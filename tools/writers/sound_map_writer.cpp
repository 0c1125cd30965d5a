#include "tools/writers/sound_map_writer.h"

namespace writers {

// Joins the blocks into one text; names A, B with lines x, y become "A, B", "x\" and "y#", while a
// block without lines gets no "#" at all.
std::string WriteSoundMap(const std::vector<SoundMapBlock>& blocks) {
  std::string text = "; Training voice cues and the text shown with them.\n; names, then text lines ended by \\ or #\n\n";
  for (const SoundMapBlock& block : blocks) {
    for (size_t i = 0; i < block.names.size(); ++i) text += (i ? ", " : "") + block.names[i];
    text += "\n";
    for (size_t i = 0; i < block.lines.size(); ++i) text += block.lines[i] + (i + 1 < block.lines.size() ? "\\\n" : "#\n");
  }
  return text;
}

}  // namespace writers
