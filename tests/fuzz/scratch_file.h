#pragma once
// The scratch file of a fuzz target that opens its input by name: one file
// per process under /tmp, rewritten with each input.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

// Writes the bytes to /tmp/kelvo-fuzz-<name>-<pid><suffix>; the path, or
// empty when the file could not be written.
inline std::string WriteScratchFile(const char* name, const char* suffix, const uint8_t* data, size_t size) {
  const std::string path = "/tmp/kelvo-fuzz-" + std::string(name) + "-" + std::to_string(getpid()) + suffix;
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return "";
  std::fwrite(data, 1, size, file);
  std::fclose(file);
  return path;
}
