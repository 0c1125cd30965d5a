/*
 * Looks up the effective user id in the system's user database.
 */
#include "platform/user_name.h"

#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace platform {

bool GetLoginName(std::string& name) {
  std::vector<char> buffer(1024);
  passwd entry{};
  passwd* found = nullptr;
  if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name ||
      !*found->pw_name)
    return false;
  // The name lies in buffer, so it is copied before returning.
  name = found->pw_name;
  return true;
}

}  // namespace platform
