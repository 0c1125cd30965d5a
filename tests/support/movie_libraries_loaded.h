#pragma once
// Whether FFmpeg's codec library is loaded in this process, asked of the
// dynamic loader without loading it.

namespace kelvo_test {

bool MovieLibrariesLoaded();

}  // namespace kelvo_test
