#pragma once
// Where a downed career pilot is on his own side's ground: the front line of
// his career mission, and at sea the rescue points of the US Air Force. Two
// checks read them: the landing of a pilot under his parachute
// (CBailOutObj::LandingOutcome) and the territory of an aircraft that comes
// down with its pilot aboard (CPlaneObject::CheckTerritory).

#include <cstdint>

#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"
#include "core/vec3.h"

// The front line of a career aircraft's mission 1..10 in its service's
// careers: the x (feet north) that parts the sides' ground. An Air Force
// pilot's own ground lies south of it, a Soviet pilot's north. NaN for an
// aircraft of another service, a Navy aircraft or a mission without a line,
// so that no comparison with it holds.
float FrontLine(ServiceId service, CareerAircraftCode careerAircraft, int32_t mission);

// The territory of an aircraft down on a Yak-9 sortie is its own north of
// this line, and north of the MiG-15's front line as well. It is not the
// Yak-9's front line, which the parachute follows: at missions 7, 9 and 10
// this line lies as far north as the front line lies south, and at mission 1
// north of it. NaN for a mission without a line.
float Yak9TerritoryLine(int32_t mission);

// A US Air Force pilot down at sea within this distance of a rescue point is
// picked up.
inline constexpr float kRescueRange = 528000.0f;
// The rescue points of the territory check and those of the parachute's
// landing are not the same three points.
inline constexpr Vec3 kTerritoryRescuePoints[3] = {{688548, 283795, 0}, {524155, -558087, 0}, {-183916, -80801, 0}};
inline constexpr Vec3 kParachuteRescuePoints[3] = {{694689, 276144, 0}, {554400, -316800, 0}, {-183216, -88176, 0}};
