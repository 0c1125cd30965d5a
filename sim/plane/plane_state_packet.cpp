#include "sim/plane/plane_state_packet.h"

#include <cmath>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/process_ids.h"
#include "core/world_limits.h"
#include "platform/byte_order.h"
#include "platform/field_walk.h"
#include "sim/plane/plane_math.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kEveryPlayer = 0;

// The platform's field walk, which also walks three-float vectors.
template <bool kReading>
class FieldWalk : public platform::FieldWalk<kReading> {
 public:
  using platform::FieldWalk<kReading>::FieldWalk;
  using platform::FieldWalk<kReading>::operator();
  void operator()(Vec3& v) {
    (*this)(v.x);
    (*this)(v.y);
    (*this)(v.z);
  }
};

template <typename Walk, typename State>
void Layout(Walk& f, State& s, int32_t& kind) {
  f(kind), f(s.Recipient), f(s.Sender), f(s.Slot), f(s.X), f(s.Y), f(s.Z), f(s.BodyVelocity), f(s.BodyAccel),
      f(s.XAxis), f(s.YAxis), f(s.Rates), f(s.Damage), f(s.Stamp), f(s.AircraftType);
}

// Every number within what the world and an aircraft allow; a NaN or an
// infinity never is.
bool Plausible(const PlaneStatePacket& s) {
  using namespace world_limits;
  return InWorld(s.X, s.Y, s.Z) && Within(s.BodyVelocity, kMaxAircraftSpeed) && Within(s.BodyAccel, kMaxAcceleration) &&
         IsAxis(s.XAxis) && IsAxis(s.YAxis) && Within(s.Rates, kMaxRate) && IsDamage(s.Damage) && std::isfinite(s.Stamp);
}

}  // namespace

PlaneStatePacket PlaneStateOf(const CPlaneObject& plane, const CGame& game) {
  PlaneStatePacket state;
  state.Sender = game.Session.OwnPlayerId;
  state.Slot = plane.nPlaneId;
  state.X = plane.vPositionD[0];
  state.Y = plane.vPositionD[1];
  state.Z = float(plane.vPositionD[2]);
  state.BodyVelocity = plane.vBodyVelocity;
  state.BodyAccel = plane.vBodyAccel;
  state.XAxis = plane_math::Row(plane.mOrient, 0);
  state.YAxis = plane_math::Row(plane.mOrient, 1);
  state.Rates = plane.vRates;
  state.Damage = plane.fDamage;
  state.Stamp = plane.NetExtrapolatedTo;
  state.AircraftType = game.bLanGame ? game.NetValues[0] : plane.nAircraftType;
  return state;
}

void WritePlaneState(uint8_t* block, const PlaneStatePacket& state) {
  FieldWalk<false> walk(block);
  int32_t kind = NETMSG_PLANESTATE;
  Layout(walk, const_cast<PlaneStatePacket&>(state), kind);
}

std::optional<PlaneStatePacket> ReadPlaneState(const uint8_t* block, size_t size) {
  if (!block || size != size_t(kPlaneStateSize)) return std::nullopt;
  PlaneStatePacket state;
  int32_t kind = 0;
  FieldWalk<true> walk(block);
  Layout(walk, state, kind);
  if (kind != NETMSG_PLANESTATE || !Plausible(state)) return std::nullopt;
  return state;
}

int CPlaneObject::SendStatePacket(CGame* game, CPlaneObject* plane) {
  uint8_t* buffer = AllocNetBuffer(kPlaneStateSize);
  if (!buffer) return 0;
  WritePlaneState(buffer, PlaneStateOf(*plane, *game));
  return NetSend(NETWORK_MESSAGE_CLASS, NETMSG_PLANESTATE, kPlaneStateSize, kEveryPlayer, buffer, game);
}
