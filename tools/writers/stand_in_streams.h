#pragma once
// The stand-in streamed sounds of the Sounds folder: one file for every file
// the stream request table names (949 of them). Effects, voices and radio
// calls are tones of 0.3 to 1 second whose pitch follows the request number;
// the mission-over page's voices are a tone a word of the line each stands
// for, at least 4 seconds, and so are the instructor's cues that show a text
// (0.4 s a word, at least 1.5 seconds), whose text stays while the voice
// speaks; the three music pieces are 10-second tunes. Always the same bytes.

#include <filesystem>
#include <string>
#include <vector>

#include "tools/writers/stand_in_sounds.h"

namespace writers {

std::vector<NamedSound> StandInStreamSounds();
// The same sounds, each made when it is written.
std::vector<SoundSource> StandInStreamSoundSources();

}  // namespace writers
