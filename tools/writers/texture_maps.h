#pragma once
// The stand-in texture archive "KelvoData\\Texmaps.tmr": procedural 8-bit
// textures for the models and the sky. "Marking.bmp" holds texels of the key
// colour (red 255, green 0, blue 247), which are drawn as holes.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/archive_writer.h"
#include "tools/writers/bmp_writer.h"

namespace writers {

inline constexpr BmpColor kKeyColour{255, 0, 247};

// Riveted metal panels in greys.
Bmp8Image SkinTexture();
// A yellow band with a round hole of the key colour in its middle.
Bmp8Image MarkingTexture();

std::vector<ArchiveEntry> TexmapsEntries();
bool WriteTexmaps(const std::filesystem::path& path, std::string& error);

}  // namespace writers
