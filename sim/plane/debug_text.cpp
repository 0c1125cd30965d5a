// The programmer's five lines of flight data: attitude and altitude, speed
// and controls, the force, the position and the thrust.

#include <cstdio>

#include "core/units.h"
#include "platform/text/gdi_context.h"
#include "sim/plane/plane_object.h"

namespace {


}  // namespace

int CPlaneObject::DrawDebugText(void* deviceContext) {
  auto* dc = static_cast<platform::DeviceContext*>(deviceContext);
  // Without a device context nothing is drawn, yet the result is still 1.
  if (!dc) return 1;
  float roll, pitch, heading;
  GetAttitude(roll, pitch, heading);
  char lines[5][128];
  // Altitude is the negated z, because z points down: -3000 shows as 3000. Angles are signed whole
  // degrees, so a heading here can be negative, unlike that of HeadingDegrees.
  std::snprintf(lines[0], sizeof lines[0], "Heading: %d  Pitch: %d  Roll: %d   Alt: %d",
                int32_t(heading * kRadiansToDegrees), int32_t(pitch * kRadiansToDegrees),
                int32_t(roll * kRadiansToDegrees), int32_t(-vPosition.z));
  // Sticks and throttle are shown in hundredths, so half throttle reads 50.
  std::snprintf(lines[1], sizeof lines[1], "Speed: %d   Pstick: %d   Rstick: %d   Thrtl: %d",
                int32_t(fSpeed * kMphPerFeetPerSecond), int32_t(fStickY * 100), int32_t(fStickX * 100),
                int32_t(fThrottle * 100));
  std::snprintf(lines[2], sizeof lines[2], "Force: %3.3f    %3.3f    %3.3f", double(vForce.x), double(vForce.y),
                double(vForce.z));
  std::snprintf(lines[3], sizeof lines[3], "Position: %3.3f    %3.3f    %3.3f", double(vPosition.x),
                double(vPosition.y), double(vPosition.z));
  std::snprintf(lines[4], sizeof lines[4], "Thrust %5.2f\n", double(fThrust));
  // Lines stand 20 units apart, at y 1, 21, 41, 61 and 81. Each length is measured up to the
  // terminator that snprintf always writes.
  for (int i = 0; i < 5; ++i) dc->TextOut(1, 1 + 20 * i, lines[i], int(std::char_traits<char>::length(lines[i])));
  return 1;
}
