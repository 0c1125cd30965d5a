#pragma once
// The requests of the set-up process (SETUP_MESSAGE_CLASS), which the system
// process hands on for its own requests.

#include <cstdint>

#include "core/process_ids.h"

constexpr int32_t kSetupStartMenus = 1;
constexpr int32_t kSetupBuildFlight = 2;
constexpr int32_t kSetupReturnToMenus = 3;
