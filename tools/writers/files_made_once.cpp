#include "tools/writers/files_made_once.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <system_error>

namespace writers {
namespace {

namespace fs = std::filesystem;

// A kept key's folder holds its key, to tell two keys of one name apart,
// and the made files.
constexpr const char* kKeyFile = "key";
constexpr const char* kFilesFolder = "files";

// The folder name of a key: a hash of its text, in hex. The folders are
// the program's own, so the hash need only agree between its runs.
std::string KeyFolderName(const std::string& key) {
  std::ostringstream name;
  name << std::hex << std::hash<std::string>{}(key);
  return name.str();
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Makes the key's files in a scratch folder beside `folder` and renames it
// into place, so that no process ever sees a folder half made; when another
// process placed the key first, its folder is kept and the scratch goes.
bool MakeKept(const fs::path& folder, const std::string& key, const FolderMaker& make, std::string& error) {
  std::error_code ec;
  fs::create_directories(folder.parent_path(), ec);
  const fs::path scratch = folder.parent_path() / (folder.filename().string() + ".making-" +
                                                   std::to_string(std::random_device{}()));
  fs::remove_all(scratch, ec);
  fs::create_directories(scratch / kFilesFolder, ec);
  std::ofstream(scratch / kKeyFile, std::ios::binary) << key;
  if (!make(scratch / kFilesFolder, error)) {
    fs::remove_all(scratch, ec);
    return false;
  }
  fs::rename(scratch, folder, ec);
  if (ec) fs::remove_all(scratch, ec);
  if (fs::exists(folder / kFilesFolder)) return true;
  error = "cannot keep the made files in " + folder.string();
  return false;
}

// Removes the folders that other builds of the program kept beside `own`.
void RemoveOtherBuilds(const fs::path& own, const std::string& program) {
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(own.parent_path(), ec)) {
    const std::string name = entry.path().filename().string();
    if (entry.path() != own && name.starts_with(program + "-")) fs::remove_all(entry.path(), ec);
  }
}

fs::path MakeKeptFilesFolder() {
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return fs::temp_directory_path() / "kelvo-made-files";
  const auto size = fs::file_size(program, ec);
  const auto time = fs::last_write_time(program, ec).time_since_epoch().count();
  const std::string name = program.filename().string();
  std::ostringstream build;
  build << name << '-' << std::hex << uint64_t(size) << '-' << uint64_t(time);
  const fs::path own = program.parent_path() / "made-files" / build.str();
  RemoveOtherBuilds(own, name);
  return own;
}

}  // namespace

const fs::path& KeptFilesFolder() {
  static const fs::path folder = MakeKeptFilesFolder();
  return folder;
}

bool WriteFilesMadeOnce(const std::string& key, const fs::path& root, const FolderMaker& make, std::string& error,
                        const fs::path& kept) {
  const fs::path folder = kept / KeyFolderName(key);
  if (!fs::exists(folder / kFilesFolder) && !MakeKept(folder, key, make, error)) return false;
  if (ReadText(folder / kKeyFile) != key) {
    error = "the made files kept in " + folder.string() + " are of another key";
    return false;
  }
  std::error_code ec;
  fs::create_directories(root, ec);
  fs::copy(folder / kFilesFolder, root, fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
  if (!ec) return true;
  error = "cannot copy the made files into " + root.string() + ": " + ec.message();
  return false;
}

}  // namespace writers
