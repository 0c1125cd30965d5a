#include "platform/movie/movie_libraries.h"

#include <dlfcn.h>

#include <array>
#include <mutex>

#include "platform/movie/movie_calls.h"

namespace platform {
namespace {

// The calls are bound when first made: of the hundred libraries the five
// pull in, those not built to bind at load then skip binding the functions
// no movie calls. LeakSanitizer counts what the libraries still hold when
// they are unloaded (their own lasting state) as leaked once they are
// unmapped, so a sanitized build keeps them mapped after dlclose.
#ifdef KELVO_SANITIZED_BUILD
constexpr int kOpenFlags = RTLD_LAZY | RTLD_LOCAL | RTLD_NODELETE;
#else
constexpr int kOpenFlags = RTLD_LAZY | RTLD_LOCAL;
#endif

enum Library { avutil, avcodec, avformat, swresample, swscale, kLibraryCount };

#define KELVO_STRING(text) #text
#define KELVO_FILE_NAME(library, major) "lib" #library ".so." KELVO_STRING(major)

// The loaded libraries and their calls, shared by every hold.
struct LoadedLibraries {
  std::mutex guard;
  int holds = 0;
  bool keepUntilExit = false;
  std::array<void*, kLibraryCount> handles{};
  MovieCalls calls;

  bool IsLoaded() const { return handles[avutil] != nullptr; }

  void Unload() {
    // The later libraries use the earlier ones: they go first.
    for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle) {
      if (*handle) dlclose(*handle);
      *handle = nullptr;
    }
    calls = MovieCalls{};
  }

  // Every library opened and every call found; otherwise nothing stays open
  // and `error` says what is missing.
  bool Load(const std::vector<std::string>& fileNames, std::string& error) {
    if (fileNames.size() != kLibraryCount) {
      error = "the movie libraries are not named";
      return false;
    }
    for (size_t library = 0; library < kLibraryCount; ++library) {
      handles[library] = dlopen(fileNames[library].c_str(), kOpenFlags);
      if (!handles[library]) return Fail("cannot load the movie library " + fileNames[library] + ": " + dlerror(), error);
    }
#define KELVO_FIND_CALL(library, name)                                                    \
  calls.name = reinterpret_cast<decltype(calls.name)>(dlsym(handles[library], #name)); \
  if (!calls.name) return Fail("the movie library " + fileNames[library] + " lacks " #name, error);
    KELVO_MOVIE_CALLS(KELVO_FIND_CALL)
#undef KELVO_FIND_CALL
    return true;
  }

  bool Fail(const std::string& why, std::string& error) {
    Unload();
    error = why;
    return false;
  }
};

LoadedLibraries& TheLoadedLibraries() {
  static LoadedLibraries loaded;
  return loaded;
}

}  // namespace

std::vector<std::string> MovieLibraries::InstalledFileNames() {
  return {KELVO_FILE_NAME(avutil, LIBAVUTIL_VERSION_MAJOR), KELVO_FILE_NAME(avcodec, LIBAVCODEC_VERSION_MAJOR),
          KELVO_FILE_NAME(avformat, LIBAVFORMAT_VERSION_MAJOR),
          KELVO_FILE_NAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR),
          KELVO_FILE_NAME(swscale, LIBSWSCALE_VERSION_MAJOR)};
}

bool MovieLibraries::UnmapsOnRelease() { return (kOpenFlags & RTLD_NODELETE) == 0; }

MovieLibraries::MovieLibraries() : MovieLibraries(InstalledFileNames()) {}

MovieLibraries::MovieLibraries(const std::vector<std::string>& fileNames) {
  LoadedLibraries& loaded = TheLoadedLibraries();
  std::lock_guard lock(loaded.guard);
  if (!loaded.IsLoaded() && !loaded.Load(fileNames, error_)) return;
  ++loaded.holds;
  calls_ = &loaded.calls;
}

MovieLibraries::~MovieLibraries() {
  if (!calls_) return;
  LoadedLibraries& loaded = TheLoadedLibraries();
  std::lock_guard lock(loaded.guard);
  if (--loaded.holds == 0 && !loaded.keepUntilExit) loaded.Unload();
}

void MovieLibraries::KeepUntilExit() {
  LoadedLibraries& loaded = TheLoadedLibraries();
  std::lock_guard lock(loaded.guard);
  loaded.keepUntilExit = true;
}

}  // namespace platform
