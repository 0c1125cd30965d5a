#pragma once
// The login name of the user running the program.

#include <string>

namespace platform {

// False when the system cannot tell.
bool GetLoginName(std::string& name);

}  // namespace platform
