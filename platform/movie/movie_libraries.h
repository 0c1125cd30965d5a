#pragma once
// FFmpeg's libraries, loaded by name when the first movie is read or written
// and released when the last holder lets go, so a program that plays no
// movie maps none of them (they and what they pull in are most of the
// program's libraries). Each holder reaches the functions it calls through
// the hold (movie_calls.h). Holders may live on several threads. A program
// that is ending keeps them for its exit: unloading the hundred libraries
// one by one unmaps each apart, tens of milliseconds of the quit, where the
// exit drops the whole process at once.

#include <string>
#include <vector>

namespace platform {

struct MovieCalls;  // movie_calls.h

// One hold on the libraries. The first hold loads them; the last one to go
// unloads them.
class MovieLibraries {
 public:
  // Holds the installed libraries of the version the program was built with.
  MovieLibraries();
  // Holds the libraries of these file names (avutil, avcodec, avformat,
  // swresample, swscale in that order), for tests of missing libraries.
  explicit MovieLibraries(const std::vector<std::string>& fileNames);
  ~MovieLibraries();
  MovieLibraries(const MovieLibraries&) = delete;
  MovieLibraries& operator=(const MovieLibraries&) = delete;

  // False when a library or a function in it is missing; Error() then says which.
  bool Loaded() const { return calls_ != nullptr; }
  const std::string& Error() const { return error_; }
  const MovieCalls* operator->() const { return calls_; }

  // The file names of the installed libraries the program was built with.
  static std::vector<std::string> InstalledFileNames();
  // Whether the last release unmaps the libraries (not in the sanitized
  // build, which keeps them mapped for LeakSanitizer).
  static bool UnmapsOnRelease();
  // From now on the last release leaves the libraries loaded for the
  // process's exit; called once the program has begun to end.
  static void KeepUntilExit();

 private:
  const MovieCalls* calls_ = nullptr;
  std::string error_;
};

}  // namespace platform
