/*
 * Checks network messages and LAN session frames against tables of literal offsets and bytes. For
 * the messages, SentLayouts gives one row per reader of a kind: the first test fills a zeroed
 * block from the row, reads it through the row's lambdas, then decodes and encodes it and compares
 * whole blocks. The second test walks the kind ids and asks SentLayouts for a row for each kind
 * that goes on the wire. The LAN test compares each encoder's output with written-out bytes, then
 * gives many of those same bytes to the decoders, so neither side is judged by the other.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/session/enumeration_packets.h"
#include "net/session/lan_frames.h"
#include "platform/byte_order.h"
#include "sim/plane/gun_fire_packet.h"
#include "sim/plane/plane_state_packet.h"

// The wire layouts checked against the offsets that every build has sent and
// that peers of earlier builds read, written down here byte offset by byte
// offset and not taken from the code's own layouts: a block filled at these
// offsets must read back field by field, and write back to the same bytes. A
// round trip through the code alone cannot see a field at the wrong offset.

namespace {

// The sender id stored at offset 8 as EF CD AB 00. Its bytes all differ, so a read that is shifted
// or in the wrong byte order gives another number.
constexpr int32_t kSender = 0x00ABCDEF;

// How a field is stored: I32 and F32 take four bytes, F64 takes eight.
enum class Type { I32, F32, F64 };

// One number at one offset. The value is a double whatever the type, since a double holds every
// int32_t and float exactly; for an F32 such as 0.01 the rounding happens in Store, and the test
// allows for it.
struct Field {
  int32_t offset;
  Type type;
  double value;
  std::function<double(const uint8_t*)> decoded;  // the field as the code reads the block
};

// One message as one reader takes it. The size counts the whole block with its 12-byte header, and
// the kind is the number on the wire, not the enumerator. An empty rewrite marks a message that is
// nothing but the header; the test then reads it with ReadHeaderOnly and writes nothing back.
struct Layout {
  const char* what;
  int32_t kind;
  int32_t size;
  std::vector<Field> fields;
  // Reads the block with the code and writes what it read into a zeroed one.
  std::function<void(const uint8_t*, uint8_t*)> rewrite;
};

// Writes the value little-endian, so 21 at offset 12 becomes 15 00 00 00. The block must reach
// past the field's last byte. An integer goes through int32_t before uint32_t because converting a
// negative double straight to an unsigned type is undefined, while -1 by way of int32_t gives FF
// FF FF FF.
void Store(uint8_t* block, const Field& field) {
  switch (field.type) {
    case Type::I32: platform::StoreLE32(block + field.offset, uint32_t(int32_t(field.value))); break;
    case Type::F32: platform::StoreLEFloat(block + field.offset, float(field.value)); break;
    case Type::F64: platform::StoreLEDouble(block + field.offset, field.value); break;
  }
}

// Reads a block of the message type with the code; the test fails on nothing.
template <typename Message>
Message Decode(const uint8_t* block) {
  // The length given is the code's own size for the kind, not the table's, so the block must hold
  // at least that many bytes.
  std::optional<Message> message = Message::Read(block, size_t(NetMsgSize(Message::kKind)));
  EXPECT_TRUE(message.has_value());
  // After a refused read the default message stands in, so the comparisons that follow still run
  // and no empty optional is dereferenced.
  return message.value_or(Message{});
}

// The round trip for a type with its own Read and Write. The bytes pass through the message object
// in between, so a value that Read does not keep cannot reach the output.
template <typename Message>
std::function<void(const uint8_t*, uint8_t*)> Rewrite() {
  return [](const uint8_t* in, uint8_t* out) { Decode<Message>(in).Write(out); };
}

// One notice type serves kinds 11 and 13, so the kind comes in as an argument and Decode, which
// takes it from the type, does not fit. A refused block gives a default notice without a failure
// here; it can only show in the comparisons of the fields and of the rewritten block.
NetSlotNotice DecodeNotice(const uint8_t* block, int32_t kind) {
  return NetSlotNotice::Read(block, 16, NetKindOfId(kind)).value_or(NetSlotNotice{});
}
// The second way to read kind 2, through the free function. The row that uses it repeats the
// offsets of the session's row and adds the sender at 8, so both readers are held to one layout.
NetPlaneState DecodeState(const uint8_t* block) { return ReadPlaneState(block, 112).value_or(NetPlaneState{}); }
// The second way to read kind 3. It is handed the sender separately, the same id that the test
// stores at offset 8.
NetGunFire DecodeFire(const uint8_t* block) { return ReadGunFirePacket(block, 64, kSender).value_or(NetGunFire{}); }

// Builds the table afresh on each call. Kinds 2 and 3 have two rows because two readers take each
// of them, and both must agree on the same bytes. Offsets without a row stay zero in the block,
// such as 20 in gunfire or 108 in the plane state, and must be zero again when written back. Game
// settings lists no fields, so its row checks the size, the header and the rewriting of an
// otherwise zero block.
std::vector<Layout> SentLayouts() {
  using T = Type;
  // A field's end is the next one's start where there is no gap: in the plane state X at 16 takes
  // eight bytes, so Y is at 24 and Z at 32. Neighbouring values differ, so two swapped fields
  // fail.
  return {
      {"player information", 0, 60,
       {{12, T::I32, 21, [](auto b) { return Decode<NetPlayerInfo>(b).PlaneType; }},
        {16, T::I32, 5, [](auto b) { return Decode<NetPlayerInfo>(b).SlotOffset; }},
        {20, T::I32, 17, [](auto b) { return Decode<NetPlayerInfo>(b).Kills; }},
        {24, T::I32, 1, [](auto b) { return Decode<NetPlayerInfo>(b).bReady; }},
        {28, T::F32, 1000.5, [](auto b) { return Decode<NetPlayerInfo>(b).Position[0]; }},
        {32, T::F32, -2000.25, [](auto b) { return Decode<NetPlayerInfo>(b).Position[1]; }},
        {36, T::F32, -9000.0, [](auto b) { return Decode<NetPlayerInfo>(b).Position[2]; }}},
       Rewrite<NetPlayerInfo>()},
      {"game settings", 1, 136, {}, Rewrite<NetGameSettings>()},
      {"plane state, as the session reads it", 2, 112,
       {{12, T::I32, 9, [](auto b) { return Decode<NetPlaneState>(b).Slot; }},
        {16, T::F64, 123456.75, [](auto b) { return Decode<NetPlaneState>(b).X; }},
        {24, T::F64, -654321.5, [](auto b) { return Decode<NetPlaneState>(b).Y; }},
        {32, T::F32, -12000.0, [](auto b) { return Decode<NetPlaneState>(b).Z; }},
        {36, T::F32, 601.0, [](auto b) { return Decode<NetPlaneState>(b).BodyVelocity.x; }},
        {40, T::F32, 2.0, [](auto b) { return Decode<NetPlaneState>(b).BodyVelocity.y; }},
        {44, T::F32, 3.0, [](auto b) { return Decode<NetPlaneState>(b).BodyVelocity.z; }},
        {48, T::F32, 4.0, [](auto b) { return Decode<NetPlaneState>(b).BodyAccel.x; }},
        {52, T::F32, 5.0, [](auto b) { return Decode<NetPlaneState>(b).BodyAccel.y; }},
        {56, T::F32, 6.0, [](auto b) { return Decode<NetPlaneState>(b).BodyAccel.z; }},
        {60, T::F32, 0.5, [](auto b) { return Decode<NetPlaneState>(b).XAxis.x; }},
        {64, T::F32, 0.25, [](auto b) { return Decode<NetPlaneState>(b).XAxis.y; }},
        {68, T::F32, 0.125, [](auto b) { return Decode<NetPlaneState>(b).XAxis.z; }},
        {72, T::F32, -0.5, [](auto b) { return Decode<NetPlaneState>(b).YAxis.x; }},
        {76, T::F32, -0.25, [](auto b) { return Decode<NetPlaneState>(b).YAxis.y; }},
        {80, T::F32, -0.125, [](auto b) { return Decode<NetPlaneState>(b).YAxis.z; }},
        {84, T::F32, 0.01, [](auto b) { return Decode<NetPlaneState>(b).Rates.x; }},
        {88, T::F32, 0.02, [](auto b) { return Decode<NetPlaneState>(b).Rates.y; }},
        {92, T::F32, 0.03, [](auto b) { return Decode<NetPlaneState>(b).Rates.z; }},
        {96, T::F32, 0.75, [](auto b) { return Decode<NetPlaneState>(b).Damage; }},
        {100, T::F32, 77.5, [](auto b) { return Decode<NetPlaneState>(b).Stamp; }},
        {104, T::I32, 6, [](auto b) { return Decode<NetPlaneState>(b).AircraftType; }}},
       Rewrite<NetPlaneState>()},
      {"plane state, as the aircraft read it", 2, 112,
       {{8, T::I32, kSender, [](auto b) { return DecodeState(b).Header.From; }},
        {12, T::I32, 9, [](auto b) { return DecodeState(b).Slot; }},
        {16, T::F64, 123456.75, [](auto b) { return DecodeState(b).X; }},
        {24, T::F64, -654321.5, [](auto b) { return DecodeState(b).Y; }},
        {32, T::F32, -12000.0, [](auto b) { return DecodeState(b).Z; }},
        {36, T::F32, 601.0, [](auto b) { return DecodeState(b).BodyVelocity.x; }},
        {40, T::F32, 2.0, [](auto b) { return DecodeState(b).BodyVelocity.y; }},
        {44, T::F32, 3.0, [](auto b) { return DecodeState(b).BodyVelocity.z; }},
        {48, T::F32, 4.0, [](auto b) { return DecodeState(b).BodyAccel.x; }},
        {52, T::F32, 5.0, [](auto b) { return DecodeState(b).BodyAccel.y; }},
        {56, T::F32, 6.0, [](auto b) { return DecodeState(b).BodyAccel.z; }},
        {60, T::F32, 0.5, [](auto b) { return DecodeState(b).XAxis.x; }},
        {64, T::F32, 0.25, [](auto b) { return DecodeState(b).XAxis.y; }},
        {68, T::F32, 0.125, [](auto b) { return DecodeState(b).XAxis.z; }},
        {72, T::F32, -0.5, [](auto b) { return DecodeState(b).YAxis.x; }},
        {76, T::F32, -0.25, [](auto b) { return DecodeState(b).YAxis.y; }},
        {80, T::F32, -0.125, [](auto b) { return DecodeState(b).YAxis.z; }},
        {84, T::F32, 0.01, [](auto b) { return DecodeState(b).Rates.x; }},
        {88, T::F32, 0.02, [](auto b) { return DecodeState(b).Rates.y; }},
        {92, T::F32, 0.03, [](auto b) { return DecodeState(b).Rates.z; }},
        {96, T::F32, 0.75, [](auto b) { return DecodeState(b).Damage; }},
        {100, T::F32, 77.5, [](auto b) { return DecodeState(b).Stamp; }},
        {104, T::I32, 6, [](auto b) { return DecodeState(b).AircraftType; }}},
       [](const uint8_t* in, uint8_t* out) { DecodeState(in).Write(out); }},
      {"gunfire, as the session reads it", 3, 64,
       {{12, T::I32, 7, [](auto b) { return Decode<NetGunFire>(b).Shooter; }},
        {16, T::I32, 115, [](auto b) { return Decode<NetGunFire>(b).GunType; }},
        {24, T::F64, 98765.5, [](auto b) { return Decode<NetGunFire>(b).X; }},
        {32, T::F64, -45678.25, [](auto b) { return Decode<NetGunFire>(b).Y; }},
        {40, T::F32, -8000.0, [](auto b) { return Decode<NetGunFire>(b).Z; }},
        {44, T::F32, 2900.0, [](auto b) { return Decode<NetGunFire>(b).Velocity.x; }},
        {48, T::F32, -30.0, [](auto b) { return Decode<NetGunFire>(b).Velocity.y; }},
        {52, T::F32, 15.0, [](auto b) { return Decode<NetGunFire>(b).Velocity.z; }},
        {56, T::F32, 66.25, [](auto b) { return Decode<NetGunFire>(b).Clock; }}},
       Rewrite<NetGunFire>()},
      {"gunfire, as the aircraft read it", 3, 64,
       {{12, T::I32, 7, [](auto b) { return DecodeFire(b).Shooter; }},
        {16, T::I32, 115, [](auto b) { return DecodeFire(b).GunType; }},
        {24, T::F64, 98765.5, [](auto b) { return DecodeFire(b).X; }},
        {32, T::F64, -45678.25, [](auto b) { return DecodeFire(b).Y; }},
        {40, T::F32, -8000.0, [](auto b) { return DecodeFire(b).Z; }},
        {44, T::F32, 2900.0, [](auto b) { return DecodeFire(b).Velocity.x; }},
        {48, T::F32, -30.0, [](auto b) { return DecodeFire(b).Velocity.y; }},
        {52, T::F32, 15.0, [](auto b) { return DecodeFire(b).Velocity.z; }},
        {56, T::F32, 66.25, [](auto b) { return DecodeFire(b).Clock; }}},
       [](const uint8_t* in, uint8_t* out) { DecodeFire(in).Write(out); }},
      {"ping", 4, 24, {{12, T::F32, 12.5, [](auto b) { return Decode<NetPing>(b).Clock; }}}, Rewrite<NetPing>()},
      {"ping reply", 5, 24,
       {{12, T::F32, 12.5, [](auto b) { return Decode<NetPingReply>(b).PingClock; }},
        {16, T::F32, 13.75, [](auto b) { return Decode<NetPingReply>(b).ReplyClock; }}},
       Rewrite<NetPingReply>()},
      {"clock request", 6, 20,
       {{12, T::F32, 40.5, [](auto b) { return Decode<NetClockRequest>(b).Clock; }},
        {16, T::F32, 0.125, [](auto b) { return Decode<NetClockRequest>(b).Delay; }}},
       Rewrite<NetClockRequest>()},
      {"clock reply", 7, 28,
       {{12, T::F32, 41.5, [](auto b) { return Decode<NetClockReply>(b).ReplierClock; }},
        {16, T::F32, 40.5, [](auto b) { return Decode<NetClockReply>(b).RequestClock; }},
        {20, T::I32, 3, [](auto b) { return Decode<NetClockReply>(b).SlotOffset; }},
        {24, T::F32, 0.0625, [](auto b) { return Decode<NetClockReply>(b).ReplierDelay; }}},
       Rewrite<NetClockReply>()},
      {"slot assignment", 8, 24,
       {{12, T::F32, 42.5, [](auto b) { return Decode<NetAssignSlot>(b).HostClock; }},
        {16, T::I32, 4, [](auto b) { return Decode<NetAssignSlot>(b).FirstSlot; }},
        {20, T::I32, 1, [](auto b) { return Decode<NetAssignSlot>(b).SlotCount; }}},
       Rewrite<NetAssignSlot>()},
      {"information request", 9, 16,
       {{12, T::I32, 6, [](auto b) { return Decode<NetInfoRequest>(b).SlotOffset; }}}, Rewrite<NetInfoRequest>()},
      {"stale state", 10, 24,
       {{12, T::F32, 0.625, [](auto b) { return Decode<NetStaleState>(b).Damage; }},
        {16, T::I32, 11, [](auto b) { return Decode<NetStaleState>(b).Slot; }},
        {20, T::I32, 2, [](auto b) { return Decode<NetStaleState>(b).LastHitBy; }}},
       Rewrite<NetStaleState>()},
      {"bail-out", 11, 16, {{12, T::I32, 13, [](auto b) { return DecodeNotice(b, 11).Slot; }}},
       [](const uint8_t* in, uint8_t* out) { DecodeNotice(in, 11).Write(out); }},
      {"left battle", 12, 12, {}, nullptr},
      {"kill", 13, 16, {{12, T::I32, 14, [](auto b) { return DecodeNotice(b, 13).Slot; }}},
       [](const uint8_t* in, uint8_t* out) { DecodeNotice(in, 13).Write(out); }},
      {"reset planes", 14, 12, {}, nullptr},
      {"new host", 15, 12, {}, nullptr},
  };
}

// Takes each row through the same steps: size, filling, field by field reading, header, and
// writing back. Failures carry the row's name, since one loop serves every message.
TEST(MessageLayout, EveryKindHasTheSizeAndOffsetsPeersRead) {
  for (const Layout& layout : SentLayouts()) {
    const NetMsgKind kind = NetKindOfId(layout.kind);
    EXPECT_EQ(NetMsgSize(kind), layout.size) << layout.what;
    // Zeroed first, so bytes the table does not name have a known value when the whole block is
    // compared below.
    std::vector<uint8_t> block(size_t(layout.size), 0);
    // The common header: the kind at 0, zero at 4 and the sender at 8. The fields of the message
    // proper follow from 12.
    platform::StoreLE32(block.data() + 0, uint32_t(layout.kind));
    platform::StoreLE32(block.data() + 4, 0);
    platform::StoreLE32(block.data() + 8, uint32_t(kSender));
    for (const Field& field : layout.fields) Store(block.data(), field);
    // The name is text, which a Field cannot hold, so it is filled in apart. Nineteen letters and
    // the closing zero make 20 bytes, from 40 up to the end of the 60-byte block, so a name field
    // that is too short or misplaced shows.
    if (kind == NETMSG_PLAYERINFO) std::memcpy(block.data() + 40, "ABCDEFGHIJKLMNOPQRS", 20);

    for (const Field& field : layout.fields) {
      // Integers and doubles must come back exactly. A float may differ by a millionth of its
      // value, or by 1e-6 when the value is below one: 0.01 stored as a float is off by about
      // 2e-10 and passes, while a value from a neighbouring offset does not.
      const double tolerance = field.type == Type::F32 ? 1e-6 * std::max(1.0, std::abs(field.value)) : 0.0;
      EXPECT_NEAR(field.decoded(block.data()), field.value, tolerance) << layout.what << " at +" << field.offset;
    }
    // Messages with a body have their header read directly; those without go through
    // ReadHeaderOnly, which also gets the size and the expected kind and may refuse. Wrapping the
    // first result in an optional gives both branches one type.
    const std::optional<NetMsgHeader> header =
        layout.rewrite ? std::optional(NetMsgHeader::Read(block.data()))
                       : ReadHeaderOnly(block.data(), block.size(), kind);
    // Stops the whole test, later rows included, because the lines below dereference the header.
    ASSERT_TRUE(header.has_value()) << layout.what;
    EXPECT_EQ(header->Kind, kind) << layout.what;
    EXPECT_EQ(header->From, kSender) << layout.what;
    if (kind == NETMSG_PLAYERINFO) {
      EXPECT_STREQ(Decode<NetPlayerInfo>(block.data()).Name.data(), "ABCDEFGHIJKLMNOPQRS");
    }
    if (!layout.rewrite) continue;
    // Also zeroed: a byte that Write leaves alone then matches a gap in the block, while a field
    // that it leaves out shows as a difference.
    std::vector<uint8_t> written(block.size(), 0);
    layout.rewrite(block.data(), written.data());
    // Comparing whole blocks covers the header and the gaps too, so a value written both at its
    // own place and at a stray one is caught.
    EXPECT_EQ(written, block) << layout.what << ": written back at other offsets";
  }
}

// A kind added to the list without its row of offsets fails here: every
// kind that crosses the network has one.
TEST(MessageLayout, EveryKindThatCrossesTheNetworkHasItsRow) {
  // A set, since kinds 2 and 3 come twice in the table; a count below is then either 0 or 1.
  std::set<int32_t> rowed;
  for (const Layout& layout : SentLayouts()) rowed.insert(layout.kind);
  for (int32_t id = 0; id < kNetKindIds; ++id) {
    // Ids that do not go on the wire need no row. The check runs one way: a row for such a kind
    // would not fail here.
    if (IsWireKind(NetKindOfId(id))) {
      EXPECT_EQ(rowed.count(id), 1u) << "kind " << id << " has no row of offsets";
    }
  }
}

// The session's own frames, as docs/porting.md lays them out, byte for byte.
std::vector<uint8_t> Bytes(std::initializer_list<int> values) {
  // Takes ints so that numbers and characters such as 'K' can stand in one list; each is cut to
  // its low eight bits.
  std::vector<uint8_t> bytes;
  for (int value : values) bytes.push_back(uint8_t(value));
  return bytes;
}

// Joins the parts in the order given, with nothing between them.
std::vector<uint8_t> Concat(std::initializer_list<std::vector<uint8_t>> parts) {
  std::vector<uint8_t> all;
  for (const std::vector<uint8_t>& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Sixteen different bytes, A0 to AF in rising order, so that any reordering of the id on the wire
// shows against kGuidBytes.
SessionGuid Guid() {
  SessionGuid guid;
  for (int i = 0; i < 16; ++i) guid.Bytes[size_t(i)] = uint8_t(0xA0 + i);
  return guid;
}

const std::vector<uint8_t> kGuidBytes = Bytes({0xA0, 0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA, 0xAB,
                                               0xAC, 0xAD, 0xAE, 0xAF});
// kToken with its lowest byte first: 0x1122334455667788 goes out as 88 77 66 55 44 33 22 11.
const std::vector<uint8_t> kTokenBytes = Bytes({0x88, 0x77, 0x66, 0x55, 0x44, 0x33, 0x22, 0x11});
constexpr uint64_t kToken = 0x1122334455667788ull;

TEST(MessageLayout, LanFramesHaveTheDocumentedBytes) {
  // Fourteen bytes on the wire: the id in four, the 2 in four, the address in four and the port in
  // two. The address is little-endian like the rest, so 0x7F000001 is 01 00 00 7F, not network
  // order.
  const LanMemberAddress member{0x030201, 2, 0x7F000001, 0x1234};
  const std::vector<uint8_t> memberBytes =
      Bytes({0x01, 0x02, 0x03, 0x00, 0x02, 0, 0, 0, 0x01, 0x00, 0x00, 0x7F, 0x34, 0x12});
  struct Case {
    const char* what;
    std::vector<uint8_t> encoded;
    std::vector<uint8_t> documented;
  };
  // The decoders below pick rows by index, so a row put in anywhere but at the end shifts them.
  // The first row is a whole frame: its length 3 counts the type byte and two payload bytes, not
  // the four length bytes. The rows from join to data are payloads without that head. Ports take
  // two bytes, 47631 being 0xBA0F and so 0F BA. A name has its length in one byte before it and no
  // closing zero: 2, 'A', 'b'.
  const Case cases[] = {
      {"a frame: length of type and payload, type, payload", EncodeLanFrame(LanFrameType::Keepalive, {9, 8}),
       Bytes({3, 0, 0, 0, 7, 9, 8})},
      {"join: instance, listening port", EncodeJoin({Guid(), 47631}), Concat({kGuidBytes, Bytes({0x0F, 0xBA})})},
      {"welcome: ids, order, players, name, members each with the joiner's token for it",
       EncodeWelcome({0x0A0B0C, 0x010203, 3, 8, "Ab", {{member, kToken}}}),
       Concat({Bytes({0x0C, 0x0B, 0x0A, 0, 0x03, 0x02, 0x01, 0, 3, 0, 0, 0}), Bytes({8, 2, 'A', 'b', 1}), memberBytes,
               kTokenBytes})},
      {"refused: result", EncodeRefused(static_cast<HRESULT>(0x88770000)), Bytes({0, 0, 0x77, 0x88})},
      {"admit: member, token", EncodeAdmit({member, kToken}), Concat({memberBytes, kTokenBytes})},
      {"hello: id, token", EncodeHello({0x040506, kToken}), Concat({Bytes({6, 5, 4, 0}), kTokenBytes})},
      {"data: receiver, message", EncodeData(0x0708, Bytes({13, 0, 0, 0}).data(), 4), Bytes({8, 7, 0, 0, 13, 0, 0, 0})},
      {"enumeration request: tag, application", EncodeEnumerationRequest(Guid()),
       Concat({Bytes({'K', 'R', 'S', 'Q'}), kGuidBytes})},
      {"enumeration reply: tag, instance, link port, players, name",
       EncodeEnumerationReply({{Guid(), "Ab", 2, 8}, 47630}),
       Concat({Bytes({'K', 'R', 'S', 'R'}), kGuidBytes, Bytes({0x0E, 0xBA, 2, 8, 2, 'A', 'b'})})},
  };
  for (const Case& c : cases) EXPECT_EQ(c.encoded, c.documented) << c.what;

  // The readers take the documented bytes.
  EXPECT_EQ(DecodeJoin(cases[1].documented)->ListenPort, 47631);
  std::optional<LanWelcome> welcome = DecodeWelcome(cases[2].documented);
  // The welcome is dereferenced from here on, so a refused one must end the test; the member count
  // is asserted for the same reason before index 0 is used.
  ASSERT_TRUE(welcome);
  EXPECT_EQ(welcome->YourId, 0x0A0B0C);
  EXPECT_EQ(welcome->HostId, 0x010203);
  ASSERT_EQ(welcome->Members.size(), 1u);
  EXPECT_EQ(welcome->Members[0].Port, 0x1234);
  EXPECT_EQ(welcome->Members[0].Address, 0x7F000001u);
  EXPECT_EQ(welcome->Members[0].Token, kToken);
  EXPECT_EQ(DecodeAdmit(cases[4].documented)->Member.Id, 0x030201);
  EXPECT_EQ(DecodeHello(cases[5].documented)->Token, kToken);
  EXPECT_EQ(DecodeData(cases[6].documented)->To, 0x0708);
  // Takes a pointer and a length, unlike the frame decoders above, which take the vector.
  std::optional<EnumerationReply> reply = DecodeEnumerationReply(cases[8].documented.data(), cases[8].documented.size());
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->TcpPort, 47630);
  EXPECT_EQ(reply->Session.Name, "Ab");
  // The reader gets the whole frame with its length in front, all seven bytes at once, so the
  // first Next must give a complete frame.
  LanFrameReader reader;
  reader.Append(cases[0].documented.data(), cases[0].documented.size());
  LanFrame frame;
  ASSERT_EQ(reader.Next(frame), LanFrameReader::Result::Frame);
  EXPECT_EQ(frame.Type, LanFrameType::Keepalive);
  // The payload comes without the type byte, which the length did count.
  EXPECT_EQ(frame.Payload, Bytes({9, 8}));
}

}  // namespace
