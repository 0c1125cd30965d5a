// Opens arbitrary bytes as a packed archive and walks every lookup path: the
// directory's own names, a fixed name, whole and partial loads.

#include <cstdint>
#include <cstdio>
#include <string>

#include "core/tamrel_file.h"
#include "tests/fuzz/scratch_file.h"

namespace {

void Exercise(TamrelFile& archive, const char* name) {
  ArchiveHandle* handle = archive.Find(name);
  if (!handle) return;
  archive.Load(handle, 0, 0);
  archive.Unload(handle);
  archive.Load(handle, handle->Size / 2, 0);
  archive.Load(handle, 1, 1);  // refused while the handle holds data
  archive.Unload(handle);
  archive.ReleaseHandle(handle);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string path = WriteScratchFile("archive", ".tmr", data, size);
  if (path.empty()) return 0;

  TamrelFile archive;
  const bool opened = archive.Open(path.c_str(), 2);
  std::remove(path.c_str());  // the open archive keeps its file; none is left behind
  if (!opened) return 0;
  for (uint32_t i = 0; i < archive.NumEntries && i < 64; ++i) {
    char name[kArchiveNameSize];
    __builtin_memcpy(name, archive.pDirectory + i * kArchiveEntrySize + 4, kArchiveNameSize);
    Exercise(archive, name);
  }
  Exercise(archive, "ArtWork\\Main.bmp");
  // Leave one buffer loaded: deleting the archive must still free it.
  if (ArchiveHandle* handle = archive.Find("a")) archive.Load(handle, 0, 0);
  return 0;
}
