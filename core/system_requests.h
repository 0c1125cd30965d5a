#pragma once
// The requests of the system process (SYSTEM_MESSAGE_CLASS). Menus, the
// mission director, the prompts and every process that wants to be deleted
// post them.

#include <cstdint>

#include "core/process_ids.h"

constexpr int32_t kSystemStartUp = 0;
constexpr int32_t kSystemDeleteProcess = 1;  // data: the process
constexpr int32_t kSystemBuildFlight = 2;
constexpr int32_t kSystemReturnToMenus = 3;
