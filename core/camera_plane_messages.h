#pragma once
// The camera plane message (CAMERA_PLANE_MESSAGE_CLASS): the flight builder
// names the plane that carries the camera; nothing reads it.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kCameraPlaneChosen = 0;  // data: the plane
