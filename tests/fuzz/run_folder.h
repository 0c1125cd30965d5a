#pragma once
// The current folder of a fuzz target whose code saves files by relative
// paths (PlayerData/...): a fresh folder of its own, removed when the run
// ends, so that no input writes into the folder the fuzzer was started in.

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fuzz_run_folder {

inline std::string& Path() {
  static std::string path;
  return path;
}

inline void Remove() {
  std::error_code ignored;
  std::filesystem::remove_all(Path(), ignored);
}

// libFuzzer reads its arguments after LLVMFuzzerInitialize: the corpus
// folders given by relative paths become absolute ones, and crash files go
// to the folder the run was started in unless an -artifact_prefix says
// otherwise, so that both outlive the change of folder.
inline void KeepArgumentsInPlace(int* argc, char*** argv) {
  static std::vector<std::string> arguments;
  static std::vector<char*> pointers;
  const std::filesystem::path started = std::filesystem::current_path();
  bool artifactPrefix = false;
  for (int i = 0; i < *argc; ++i) {
    std::string argument = (*argv)[i];
    if (i > 0 && !argument.empty() && argument[0] != '-') argument = (started / argument).string();
    artifactPrefix |= argument.rfind("-artifact_prefix=", 0) == 0;
    arguments.push_back(argument);
  }
  if (!artifactPrefix) arguments.push_back("-artifact_prefix=" + started.string() + "/");
  for (std::string& argument : arguments) pointers.push_back(argument.data());
  pointers.push_back(nullptr);
  *argc = static_cast<int>(arguments.size());
  *argv = pointers.data();
}

}  // namespace fuzz_run_folder

// Makes /dev/shm/kelvo-fuzz-<name>-XXXXXX (saves flush to the disk, and a
// memory file system keeps that cheap; /tmp where there is none), with an
// empty PlayerData folder, and enters it. Stops the run if it cannot.
inline void EnterFuzzRunFolder(int* argc, char*** argv, const char* name) {
  fuzz_run_folder::KeepArgumentsInPlace(argc, argv);
  std::string& path = fuzz_run_folder::Path();
  path = std::string(std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp") + "/kelvo-fuzz-" + name +
         "-XXXXXX";
  if (mkdtemp(path.data()) == nullptr || chdir(path.c_str()) != 0) std::abort();
  std::atexit(fuzz_run_folder::Remove);
  std::filesystem::create_directory("PlayerData");
}
