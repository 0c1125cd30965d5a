#pragma once
// The stop message of the streamed sounds (STOP_STREAMS_MESSAGE_CLASS).

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kStopStreams = 0;  // every streamed sound stops
