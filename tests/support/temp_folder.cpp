/*
 * Moves the whole process into a uniquely named folder, then back.
 */
#include "tests/support/temp_folder.h"

#include <stdlib.h>

#include <string>
#include <system_error>

namespace kelvo_test {

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kelvo-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, hence the writable string.
  path_ = mkdtemp(pattern.data());
  previous_ = std::filesystem::current_path();
  std::filesystem::current_path(path_);
}

TempFolder::~TempFolder() {
  // Error codes keep filesystem failures from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::current_path(previous_, ignored);
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace kelvo_test
