/*
 * Builds the viewer's world and turns aircraft codes and angles into messages of the viewer's
 * class. CreateACInfoWorld has to succeed first, since the posting functions neither create nor
 * look for a viewer. The attitude is worked out here as two direction vectors, so the viewer only
 * copies them into its model.
 */
#include "menus/ac_info/ac_info_viewer.h"

#include <array>
#include <cmath>
#include <memory>

#include "core/error_report.h"
#include "core/game.h"
#include "core/globals.h"
#include "core/tamrel_file.h"
#include "menus/ac_info/ac_info_layout.h"
#include "menus/ac_info/ac_info_object.h"
#include "render/view/view_obj.h"
#include "render/world/world.h"

namespace {

constexpr const char* kTextureArchive = "KelvoData\\Texmaps.tmr";

Vec3 Normalized(const Vec3& v) {
  Vec3 out;
  return Vec3Normalize(out, v);
}

Vec3 Scaled(const Vec3& v, float s) { return {v.x * s, v.y * s, v.z * s}; }

Vec3 Sum(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }

}  // namespace

int CreateACInfoWorld() {
  auto archive = std::make_unique<TamrelFile>();
  if (!archive->Open(kTextureArchive, 1)) {
    ReportError("Could not find KelvoData\\Texmaps.tmr: %s", archive->OpenFault);
    return 0;
  }
  CGame* game = GetGame();
  auto* view = static_cast<CViewObj*>(game->FindProcess(VIEW_PROCESS_ID));
  auto* world = new CWorld(game, GetExecuteList(), GetPostOffice(), GetGameHandle(), view);
  // Until this point the unique_ptr frees the archive on a failed open; release gives up that
  // ownership as the world receives the pointer.
  world->SetTextureArchive(archive.release());
  // The pointer is not kept, because the viewer asks for its own deletion. The world must exist
  // first, as the viewer's constructor sets its fog range.
  new ACInfoObject(game, GetExecuteList(), GetPostOffice(), GetGameHandle(), world);
  return 1;
}

float SelectACInfoModel(int32_t code) {
  int32_t model = 0;
  float distance = -45.0f;
  if (code >= 0 && code < kACInfoCodes) {
    model = kACInfoAircraft[code].ModelIndex();
    distance = kACInfoAircraft[code].BaseDistance;
  } else {
    ReportError("Invalid current_ac code: %d", code);
  }
  PostViewerCommand(kShowModel, model);
  PostViewerCommand(kCameraDistance, 0, MessageValue::FromFloat(distance));
  return distance;
}

// Simulation axes: x north, y east, z down.
void SetACInfoAttitude(float roll, float pitch, float heading, float distance) {
  // With z down, pitch 90 at heading 0 gives forward (0, 0, -1), nose up. The vector named up is
  // (0, 0, 1) for a level model, which points down, so a positive roll lowers the right wing.
  const Vec3 forward = Normalized({std::cos(heading), std::sin(heading), 0.0f});
  const Vec3 right = Normalized({-std::sin(heading), std::cos(heading), 0.0f});
  const float cp = std::cos(pitch), sp = std::sin(pitch);
  const Vec3 pitched = Normalized({forward.x * cp, forward.y * cp, forward.z * cp - sp});
  const Vec3 up = Normalized({forward.x * sp, forward.y * sp, forward.z * sp + cp});
  const Vec3 rolled = Normalized(Sum(Scaled(up, std::sin(roll)), Scaled(right, std::cos(roll))));
  PostViewerCommand(kCameraDistance, 0, MessageValue::FromFloat(distance));
  PostViewerVector(kModelForward, pitched);
  PostViewerVector(kModelRight, rolled);
}

void PostViewerCommand(int32_t id, int32_t value1, MessageValue value2) {
  PostGlobal(AIRCRAFT_INFO_MESSAGE_CLASS, id, MessageValue::FromInt(value1), value2);
}

void PostViewerVector(int32_t id, const Vec3& vector) {
  // The message may be read after the caller's vector is gone, so it carries a shared copy: pData
  // points into the array and pPayload keeps it alive.
  auto floats = std::make_shared<std::array<float, 3>>(std::array<float, 3>{vector.x, vector.y, vector.z});
  ProcessMsg message;
  message.MsgClass = AIRCRAFT_INFO_MESSAGE_CLASS;
  message.MsgId = id;
  message.pData = floats->data();
  message.pPayload = floats;
  PostGlobal(message);
}
