/*
 * Turns message blocks into typed structs and back. One layout per struct lists the fields in wire
 * order, and the same list drives both the reading and the writing walk, so the two directions
 * cannot drift apart. Reading first checks size and kind and gives nullopt on a mismatch; writing
 * checks nothing and relies on the caller's block having the right size.
 */
#include "net/messages/net_message.h"

#include <cstring>

#include "platform/byte_order.h"
#include "platform/field_walk.h"

namespace {

// The platform's field walk, which also walks the message header.
template <bool kReading>
class FieldWalk : public platform::FieldWalk<kReading> {
 public:
  using platform::FieldWalk<kReading>::FieldWalk;
  using platform::FieldWalk<kReading>::operator();
  // The using-declaration for operator() keeps the base's overloads visible; without it this
  // overload would hide them and the calls for plain fields would not compile.
  void operator()(NetMsgHeader& header) {
    (*this)(header.Kind);
    (*this)(header.To);
    (*this)(header.From);
  }
};

// The order of the tests matters: the kind is range-checked before its size is looked up, and the
// size is compared before the block is read. A settings block of 135 bytes instead of 136 is
// refused without a look at its kind field.
bool FitsKind(const uint8_t* block, size_t size, int32_t kind) {
  return block && kind >= 0 && kind < kNetMsgWireKinds && size == static_cast<size_t>(NetMsgSize(kind)) &&
         platform::LoadLEInt32(block) == kind;
}

template <typename Message, typename Layout>
std::optional<Message> ReadKind(const uint8_t* block, size_t size, int32_t kind, Layout layout) {
  if (!FitsKind(block, size, kind)) return std::nullopt;
  Message message;
  FieldWalk<true> walk(block);
  layout(walk, message);
  return message;
}

// The layouts take a mutable message because reading fills it; the cast lets the same list serve a
// const message here.
template <typename Message, typename Layout>
void WriteKind(uint8_t* block, const Message& message, Layout layout) {
  FieldWalk<false> walk(block);
  layout(walk, const_cast<Message&>(message));
}

// The layouts, one per kind, after the header.
auto PlayerInfoLayout = [](auto& f, NetPlayerInfo& m) {
  f(m.Header), f(m.PlaneType), f(m.SlotOffset), f(m.Kills), f(m.bReady), f(m.Position), f(m.Name);
};
auto GameSettingsLayout = [](auto& f, NetGameSettings& m) { f(m.Header), f(m.Body); };
auto PlaneStateLayout = [](auto& f, NetPlaneState& m) {
  f(m.Header), f(m.Slot), f(m.X), f(m.Y), f(m.Z), f(m.BodyVelocity), f(m.BodyAcceleration), f(m.AxisRow0),
      f(m.AxisRow1), f(m.AngularRates), f(m.Damage), f(m.Stamp), f(m.PlaneType);
};
// The skip puts X on an 8-byte boundary: header 12, slot 4 and projectile kind 4 end at byte 20,
// and four more give 24. A plane state needs none, as its X already falls at 16.
auto GunFireLayout = [](auto& f, NetGunFire& m) {
  f(m.Header), f(m.Slot), f(m.ProjectileKind), f.Skip(4), f(m.X), f(m.Y), f(m.Z), f(m.Velocity), f(m.Clock);
};
auto PingLayout = [](auto& f, NetPing& m) { f(m.Header), f(m.Clock); };
auto PingReplyLayout = [](auto& f, NetPingReply& m) { f(m.Header), f(m.PingClock), f(m.ReplyClock); };
auto ClockRequestLayout = [](auto& f, NetClockRequest& m) { f(m.Header), f(m.Clock), f(m.Delay); };
auto ClockReplyLayout = [](auto& f, NetClockReply& m) {
  f(m.Header), f(m.ReplierClock), f(m.RequestClock), f(m.SlotOffset), f(m.ReplierDelay);
};
auto AssignSlotLayout = [](auto& f, NetAssignSlot& m) { f(m.Header), f(m.HostClock), f(m.FirstSlot), f(m.SlotCount); };
auto InfoRequestLayout = [](auto& f, NetInfoRequest& m) { f(m.Header), f(m.SlotOffset); };
auto StaleStateLayout = [](auto& f, NetStaleState& m) { f(m.Header), f(m.Damage), f(m.Slot), f(m.LastHitBy); };
auto SlotNoticeLayout = [](auto& f, NetSlotNotice& m) { f(m.Header), f(m.Slot); };

}  // namespace

NetMsgHeader NetMsgHeader::Read(const uint8_t* block) {
  return {platform::LoadLEInt32(block), platform::LoadLEInt32(block + 4), platform::LoadLEInt32(block + 8)};
}

// The kind written is the one in the struct, whatever it was set to; the casts keep the bits of a
// negative value.
void NetMsgHeader::Write(uint8_t* block) const {
  platform::StoreLE32(block, static_cast<uint32_t>(Kind));
  platform::StoreLE32(block + 4, static_cast<uint32_t>(To));
  platform::StoreLE32(block + 8, static_cast<uint32_t>(From));
}

// Inside each generated Read, kKind is that type's own constant, so a type listed below needs a
// kKind and a layout that starts with the header.
#define KELVO_NET_MESSAGE_CODEC(Type, Layout)                                              \
  std::optional<Type> Type::Read(const uint8_t* block, size_t size) {                      \
    return ReadKind<Type>(block, size, kKind, Layout);                                     \
  }                                                                                        \
  void Type::Write(uint8_t* block) const { WriteKind(block, *this, Layout); }

KELVO_NET_MESSAGE_CODEC(NetPlayerInfo, PlayerInfoLayout)
KELVO_NET_MESSAGE_CODEC(NetGameSettings, GameSettingsLayout)
KELVO_NET_MESSAGE_CODEC(NetPlaneState, PlaneStateLayout)
KELVO_NET_MESSAGE_CODEC(NetGunFire, GunFireLayout)
KELVO_NET_MESSAGE_CODEC(NetPing, PingLayout)
KELVO_NET_MESSAGE_CODEC(NetPingReply, PingReplyLayout)
KELVO_NET_MESSAGE_CODEC(NetClockRequest, ClockRequestLayout)
KELVO_NET_MESSAGE_CODEC(NetClockReply, ClockReplyLayout)
KELVO_NET_MESSAGE_CODEC(NetAssignSlot, AssignSlotLayout)
KELVO_NET_MESSAGE_CODEC(NetInfoRequest, InfoRequestLayout)
KELVO_NET_MESSAGE_CODEC(NetStaleState, StaleStateLayout)
#undef KELVO_NET_MESSAGE_CODEC

std::optional<NetSlotNotice> NetSlotNotice::Read(const uint8_t* block, size_t size, int32_t kind) {
  // Two kinds share this struct, so the caller names the one expected. The header has no preset
  // kind either: whoever writes a notice must set Header.Kind first, or it goes out as 0.
  if (kind != NETMSG_BAILOUT && kind != NETMSG_KILL) return std::nullopt;
  return ReadKind<NetSlotNotice>(block, size, kind, SlotNoticeLayout);
}

void NetSlotNotice::Write(uint8_t* block) const { WriteKind(block, *this, SlotNoticeLayout); }

std::optional<NetMsgHeader> ReadHeaderOnly(const uint8_t* block, size_t size, int32_t kind) {
  if (kind != NETMSG_LEFTBATTLE && kind != NETMSG_RESETPLANES && kind != NETMSG_NEWHOST) return std::nullopt;
  if (!FitsKind(block, size, kind)) return std::nullopt;
  return NetMsgHeader::Read(block);
}
