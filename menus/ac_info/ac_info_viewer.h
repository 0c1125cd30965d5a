#pragma once
// How the aircraft information page works its viewer: the world made on
// entry (the texture archive, a world on the 3D view, the viewer in it) and
// the viewer commands the page posts (class 0x8000) to show an aircraft and
// to turn it. Angles in radians, distances in feet (negative: the camera
// stands behind the model's centre).

#include <cstdint>

#include "core/process.h"
#include "core/vec3.h"

// 1, or 0 when "KelvoData\Texmaps.tmr" cannot be opened (reported).
int CreateACInfoWorld();
// Shows aircraft `code` (0..24) and sets the camera to its base distance,
// which it returns; another code is reported ("Invalid current_ac code: %d")
// and shows model 0 at -45.
float SelectACInfoModel(int32_t code);
// The model's orientation for a roll, pitch and heading and the camera
// distance.
void SetACInfoAttitude(float roll, float pitch, float heading, float distance);

// One command; a vector command's three floats go in a payload the message
// owns.
void PostViewerCommand(int32_t id, int32_t value1, MessageValue value2 = {});
void PostViewerVector(int32_t id, const Vec3& vector);
