/*
 * Tests for the codec library by its installed file name.
 */
#include "tests/support/movie_libraries_loaded.h"

#include <dlfcn.h>

#include "platform/movie/movie_libraries.h"

namespace kelvo_test {

bool MovieLibrariesLoaded() {
  void* codec = dlopen(platform::MovieLibraries::InstalledFileNames()[1].c_str(), RTLD_LAZY | RTLD_NOLOAD);
  // A successful RTLD_NOLOAD open still adds a reference, released here.
  if (codec) dlclose(codec);
  return codec != nullptr;
}

}  // namespace kelvo_test
