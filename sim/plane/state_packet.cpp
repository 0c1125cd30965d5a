/*
 * Packs the aircraft's motion, attitude and damage into one network message and sends it to every
 * player. The order of the writer's calls is the message layout, so a change here must be matched
 * where the message is read.
 */
#include <cstring>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/process_ids.h"
#include "platform/byte_order.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kPlaneStateKind = 2;
// The fields written below take 96 bytes, which leaves 16 of these for the header. A new field
// needs a larger size.
constexpr int32_t kPlaneStateSize = 112;
constexpr int32_t kEveryPlayer = 0;

class PacketWriter {
 public:
  // Writing starts behind the header, whose sender field is filled separately.
  explicit PacketWriter(uint8_t* buffer) : at_(buffer + kNetMsgHeaderSize) {}
  void Int(int32_t value) { Put32(uint32_t(value)); }
  void Float(float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, 4);
    Put32(bits);
  }
  void Double(double value) {
    uint64_t bits;
    std::memcpy(&bits, &value, 8);
    // The low half goes first, so the eight bytes are little-endian throughout.
    Put32(uint32_t(bits));
    Put32(uint32_t(bits >> 32));
  }
  void Vector(const Vec3& v) {
    Float(v.x);
    Float(v.y);
    Float(v.z);
  }
  void Row(const float (&row)[3]) {
    for (float value : row) Float(value);
  }

 private:
  void Put32(uint32_t bits) {
    platform::StoreLE32(at_, bits);
    at_ += 4;
  }
  uint8_t* at_;
};

}  // namespace

void CPlaneObject::SendStatePacket() {
  uint8_t* buffer = AllocNetBuffer(kPlaneStateSize);
  if (!buffer) return;
  platform::StoreLE32(buffer + kNetMsgSenderOffset, uint32_t(pGame->Session.OwnPlayerId));
  PacketWriter out(buffer);
  out.Int(nPlaneId);
  out.Double(vPositionD[0]);
  out.Double(vPositionD[1]);
  out.Float(float(vPositionD[2]));
  out.Vector(vBodyVelocity);
  out.Vector(vBodyAccel);
  out.Row(mOrient[0]);
  out.Row(mOrient[1]);
  out.Vector(vRates);
  out.Float(fDamage);
  out.Float(NetExtrapolatedTo);
  out.Int(pGame->bLanGame ? pGame->NetValues[0] : nAircraftType);
  NetSend(NETWORK_MESSAGE_CLASS, kPlaneStateKind, kPlaneStateSize, kEveryPlayer, buffer, pGame);
}
