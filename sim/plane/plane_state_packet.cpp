/*
 * Carries a plane's motion between machines. On the way out, SendStatePacket takes a snapshot
 * through PlaneStateOf and writes it into a network buffer for every player. On the way in,
 * ReadPlaneState decodes a block and gives back a state only if its numbers pass the checks.
 */
#include "sim/plane/plane_state_packet.h"

#include <cmath>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/process_ids.h"
#include "core/world_limits.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kEveryPlayer = 0;

}  // namespace

NetPlaneState PlaneStateOf(const CPlaneObject& plane, const CGame& game) {
  NetPlaneState state;
  state.Header.From = game.Session.OwnPlayerId;
  state.Slot = plane.nPlaneId;
  state.X = plane.vPositionD[0];
  state.Y = plane.vPositionD[1];
  state.Z = float(plane.vPositionD[2]);
  state.BodyVelocity = plane.vBodyVelocity;
  state.BodyAccel = plane.vBodyAccel;
  state.XAxis = plane_math::Row(plane.mOrient, 0);
  // Two axes are enough: the third row is their cross product.
  state.YAxis = plane_math::Row(plane.mOrient, 1);
  state.Rates = plane.vRates;
  state.Damage = plane.fDamage;
  // The stamp is the time the plane's net state has been advanced to, which RunStep moves on by
  // each step.
  state.Stamp = plane.NetExtrapolatedTo;
  state.AircraftType = game.bLanGame ? game.NetValues[0] : TypeCodeNumber(plane.nAircraftType);
  return state;
}

// Every number within what the world and an aircraft allow; a NaN or an
// infinity never is.
bool IsPlausiblePlaneState(const NetPlaneState& s) {
  using namespace world_limits;
  return InWorld(s.X, s.Y, s.Z) && Within(s.BodyVelocity, kMaxAircraftSpeed) && Within(s.BodyAccel, kMaxAcceleration) &&
         IsAxis(s.XAxis) && IsAxis(s.YAxis) && Within(s.Rates, kMaxRate) && IsDamage(s.Damage);
}

std::optional<NetPlaneState> ReadPlaneState(const uint8_t* block, size_t size) {
  std::optional<NetPlaneState> state = NetPlaneState::Read(block, size);
  // The empty test must come first, as the later ones dereference the state; the stamp is tested
  // here because IsPlausiblePlaneState leaves it out.
  if (!state || !IsPlausiblePlaneState(*state) || !std::isfinite(state->Stamp)) return std::nullopt;
  return state;
}

int CPlaneObject::SendStatePacket(CGame* game, CPlaneObject* plane) {
  const int32_t size = NetMsgSize(NETMSG_PLANESTATE);
  uint8_t* buffer = AllocNetBuffer(size);
  // Without a buffer the result is 0; otherwise it is whatever NetSend returns.
  if (!buffer) return 0;
  PlaneStateOf(*plane, *game).Write(buffer);
  return NetSend(NETWORK_MESSAGE_CLASS, NETMSG_PLANESTATE, size, kEveryPlayer, buffer, game);
}
