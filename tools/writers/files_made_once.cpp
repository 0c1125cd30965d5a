#include "tools/writers/files_made_once.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>
#include <vector>

#include "tools/writers/made_once.h"
#include "tools/writers/output_file.h"

namespace writers {
namespace {

struct MadeFile {
  std::filesystem::path relative;  // to the folder it was made in
  std::vector<uint8_t> bytes;
};

struct MadeFolder {
  bool made = false;
  std::string error;  // why not, when not made
  std::vector<MadeFile> files;
};

std::vector<MadeFile> ReadFolder(const std::filesystem::path& folder) {
  std::vector<MadeFile> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::vector<uint8_t> bytes(entry.file_size());
    in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(bytes.size()));
    files.push_back({entry.path().lexically_relative(folder), std::move(bytes)});
  }
  return files;
}

// Makes the files in a scratch folder of its own and reads them back.
MadeFolder Make(const FolderMaker& make) {
  const std::filesystem::path scratch =
      std::filesystem::temp_directory_path() / ("kelvo-made-once-" + std::to_string(std::random_device{}()));
  std::error_code ignored;
  std::filesystem::remove_all(scratch, ignored);
  MadeFolder folder;
  folder.made = make(scratch, folder.error);
  if (folder.made) folder.files = ReadFolder(scratch);
  std::filesystem::remove_all(scratch, ignored);
  return folder;
}

}  // namespace

bool WriteFilesMadeOnce(const std::string& key, const std::filesystem::path& root, const FolderMaker& make,
                        std::string& error) {
  static MadeOnce<std::string, MadeFolder> folders;
  const MadeFolder& folder = folders.Get(key, [&] { return Make(make); });
  if (!folder.made) {
    error = folder.error;
    return false;
  }
  for (const MadeFile& file : folder.files) {
    if (!WriteFileBytes(root / file.relative, file.bytes, error)) return false;
  }
  return true;
}

}  // namespace writers
