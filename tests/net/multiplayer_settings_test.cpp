// The lobby settings of a two-player game: the settings message both ways,
// what each side takes from the other, and the game's LobbySettings block.

#include "net/lobby/multiplayer_settings.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_kinds.h"
#include "net/lobby/aircraft_pictures.h"
#include "tests/support/id_printing.h"

namespace {

// This is the one length both unpack calls accept: the refused cases below send one byte less and
// one byte more.
constexpr int32_t kMessageSize = 136;

// Pack hands out a raw buffer that goes back through FreeNetBuffer. With this deleter the buffer
// is released even when a failed ASSERT leaves the test early.
struct BufferDeleter {
  void operator()(uint8_t* buffer) const { FreeNetBuffer(buffer); }
};
using Message = std::unique_ptr<uint8_t, BufferDeleter>;

Message PackOf(const CMultiplayerSettings& settings) { return Message(settings.Pack()); }

// A packed message as the pages send it: kind 1 stamped.
std::vector<uint8_t> WireOf(const CMultiplayerSettings& settings) {
  Message packed = PackOf(settings);
  std::vector<uint8_t> bytes(packed.get(), packed.get() + kMessageSize);
  // Pack leaves the kind byte 0 for its caller to fill in. Without this stamp the unpack calls
  // would see another kind and refuse the message. The bytes live in a vector so that tests can
  // overwrite them or change their number.
  bytes[0] = uint8_t(NetKindId(NETMSG_GAMESETTINGS));
  return bytes;
}

// Every byte of the two objects counts, including text behind the terminator of a line, so this is
// stricter than comparing field by field. It suits the tests that want nothing at all to have
// changed.
bool SameSettings(const CMultiplayerSettings& a, const CMultiplayerSettings& b) {
  return std::memcmp(&a, &b, sizeof(CMultiplayerSettings)) == 0;
}

enum class Owner { Host, Joiner };

// A field of the settings as a number; a type code by its number.
struct FieldRef {
  // Both constructors are implicit on purpose: the lambdas in FieldCases return a plain reference,
  // and std::function<FieldRef(...)> converts it. Exactly one of the two pointers is set, and it
  // points into the settings object, which must outlive the FieldRef.
  FieldRef(int32_t& field) : number(&field) {}
  FieldRef(AircraftTypeCode& field) : type(&field) {}
  int32_t Get() const { return number ? *number : TypeCodeNumber(*type); }
  void Set(int32_t value) const {
    if (number) {
      *number = value;
    } else {
      *type = TypeCodeOfNumber(value);
    }
  }
  int32_t* number = nullptr;
  AircraftTypeCode* type = nullptr;
};

// The value must differ from what FullFlights gives the field. Otherwise the check that the other
// side keeps its own value would pass even if the field had been taken.
struct FieldCase {
  const char* name;
  Owner owner;
  std::function<FieldRef(CMultiplayerSettings&)> field;
  int32_t value;
};

// Full flights, so every place is within its flight.
CMultiplayerSettings FullFlights() {
  CMultiplayerSettings s;
  // With the default flight of 1, a place such as HostFormPos 4 would make the receiver refuse the
  // whole message, and the field under test would never arrive.
  s.NumHostPlanes = 4;
  s.NumJoinerPlanes = 4;
  return s;
}

std::vector<FieldCase> FieldCases() {
  using S = CMultiplayerSettings;
  std::vector<FieldCase> cases;
  for (int i = 0; i < kNumLimitFlags; ++i) {
    // The index is captured by value because the lambda runs long after the loop has ended. The
    // explicit reference return type is needed too: without it the lambda would return a copy,
    // which cannot bind to FieldRef's constructor.
    cases.push_back({"bHostUnlimited", Owner::Host, [i](S& s) -> int32_t& { return s.bHostUnlimited[i]; }, 1});
    // The unlimited flags of the joiner's flight belong to the host, like the other limits. The
    // joiner owns just its plane types, altitude, plane count, place and ready flag.
    cases.push_back({"bJoinerUnlimited", Owner::Host, [i](S& s) -> int32_t& { return s.bJoinerUnlimited[i]; }, 1});
    cases.push_back({"bComputerUnlimited", Owner::Host, [i](S& s) -> int32_t& { return s.bComputerUnlimited[i]; }, 1});
    cases.push_back({"bSpareUnlimited", Owner::Host, [i](S& s) -> int32_t& { return s.bSpareUnlimited[i]; }, 1});
    cases.push_back({"HostPlaneType", Owner::Host, [i](S& s) -> AircraftTypeCode& { return s.HostPlaneType[i]; },
                     TypeCodeNumber(kTu2TypeCode)});
    cases.push_back({"JoinerPlaneType", Owner::Joiner, [i](S& s) -> AircraftTypeCode& { return s.JoinerPlaneType[i]; },
                     TypeCodeNumber(kF86TypeCode)});
  }
  cases.push_back({"ComputerSkill", Owner::Host, [](S& s) -> int32_t& { return s.ComputerSkill; }, 4});
  cases.push_back({"StartSeparation", Owner::Host, [](S& s) -> int32_t& { return s.StartSeparation; }, 4});
  cases.push_back({"HostStartAltitude", Owner::Host, [](S& s) -> int32_t& { return s.HostStartAltitude; }, 3});
  cases.push_back({"JoinerStartAltitude", Owner::Joiner, [](S& s) -> int32_t& { return s.JoinerStartAltitude; }, 4});
  cases.push_back({"TimeOfDay", Owner::Host, [](S& s) -> int32_t& { return s.TimeOfDay; }, 4});
  cases.push_back({"CombatArea", Owner::Host, [](S& s) -> int32_t& { return s.CombatArea; }, 3});
  // Clouds 5 is accepted here because TimeOfDay is left at its default of 1. The refused cases
  // further down show clouds 2 at time 2 and clouds 5 at time 4 being turned away.
  cases.push_back({"Clouds", Owner::Host, [](S& s) -> int32_t& { return s.Clouds; }, 5});
  cases.push_back({"NumHostPlanes", Owner::Host, [](S& s) -> int32_t& { return s.NumHostPlanes; }, 2});
  cases.push_back({"NumJoinerPlanes", Owner::Joiner, [](S& s) -> int32_t& { return s.NumJoinerPlanes; }, 3});
  cases.push_back({"HostFormPos", Owner::Host, [](S& s) -> int32_t& { return s.HostFormPos; }, 4});
  cases.push_back({"JoinerFormPos", Owner::Joiner, [](S& s) -> int32_t& { return s.JoinerFormPos; }, 2});
  cases.push_back({"bHostReady", Owner::Host, [](S& s) -> int32_t& { return s.bHostReady; }, 1});
  cases.push_back({"bJoinerReady", Owner::Joiner, [](S& s) -> int32_t& { return s.bJoinerReady; }, 1});
  return cases;
}

// The first argument is the side that wrote the message, not the side that reads it: a host's
// message is read by the joiner through UnpackHostSettings, a joiner's by the host through
// UnpackJoinerChoices.
bool UnpackAs(Owner sender, CMultiplayerSettings& receiver, const std::vector<uint8_t>& wire) {
  const auto size = static_cast<int32_t>(wire.size());
  return sender == Owner::Host ? receiver.UnpackHostSettings(wire.data(), size)
                               : receiver.UnpackJoinerChoices(wire.data(), size);
}

TEST(MultiplayerSettings, DefaultsAreOneF51AgainstOneYak9ByDayOverLand) {
  CMultiplayerSettings s;
  EXPECT_EQ(s.NumHostPlanes, 1);
  EXPECT_EQ(s.HostPlaneType[0], kF51TypeCode);
  EXPECT_EQ(s.NumJoinerPlanes, 1);
  EXPECT_EQ(s.JoinerPlaneType[0], kYak9TypeCode);
  EXPECT_EQ(s.HostFormPos, 1);
  EXPECT_EQ(s.JoinerFormPos, 1);
  EXPECT_EQ(s.StartSeparation, 1);
  EXPECT_EQ(s.HostStartAltitude, 1);
  EXPECT_EQ(s.TimeOfDay, 1);
  EXPECT_EQ(s.CombatArea, 1);
  EXPECT_EQ(s.Clouds, 1);
  EXPECT_EQ(s.ComputerSkill, 1);
  EXPECT_EQ(s.bHostUnlimited[1] + s.bJoinerUnlimited[2] + s.bComputerUnlimited[3], 0);
  EXPECT_STREQ(s.NewerLine, "");
  EXPECT_STREQ(s.OlderLine, "");

  // The whole-object comparison also covers fields not listed above, such as SpareSkill and the
  // ready flags. Since loaded starts with the same defaults, it shows that loading a fresh block
  // alters none of them.
  CMultiplayerSettings loaded;
  CGame game;
  loaded.LoadFromGame(game);
  EXPECT_TRUE(SameSettings(loaded, s)) << "a fresh game's block gives the defaults";
}

TEST(MultiplayerSettings, EveryFieldTravelsToTheOtherSideOnlyFromItsOwner) {
  for (const FieldCase& c : FieldCases()) {
    SCOPED_TRACE(c.name);
    CMultiplayerSettings sender = FullFlights();
    c.field(sender).Set(c.value);
    const std::vector<uint8_t> wire = WireOf(sender);

    CMultiplayerSettings owner = FullFlights();
    ASSERT_TRUE(UnpackAs(c.owner, owner, wire));
    EXPECT_EQ(c.field(owner).Get(), c.value);

    CMultiplayerSettings other = FullFlights();
    const int32_t before = c.field(other).Get();
    // The same bytes are now read as if the other side had sent them. The call has to succeed,
    // because a refused message would leave the field unchanged as well and the check below would
    // prove nothing.
    ASSERT_TRUE(UnpackAs(c.owner == Owner::Host ? Owner::Joiner : Owner::Host, other, wire));
    EXPECT_EQ(c.field(other).Get(), before) << "the other side's part is never taken";
  }
}

// Numbered choices travel as one bit each, value n as bit n-1 of its group, often two groups to a
// byte. CombatArea 3 is 0x04 in the low half of byte 17 and TimeOfDay 2 is 0x20 in its high half.
// In byte 19, host altitude 2 gives 0x02 and joiner altitude 4 gives 0x80.
TEST(MultiplayerSettings, PackLaysOutTheKnownBytes) {
  CMultiplayerSettings s = FullFlights();
  s.bHostUnlimited[1] = 1;
  s.bComputerUnlimited[3] = 1;
  s.ComputerSkill = 2;
  s.CombatArea = 3;
  s.TimeOfDay = 2;
  s.Clouds = 1;
  s.HostStartAltitude = 2;
  s.JoinerStartAltitude = 4;
  s.HostPlaneType[0] = static_cast<AircraftTypeCode>(200);  // only the low byte travels
  s.bHostReady = 1;
  s.bJoinerReady = 1;
  std::strcpy(s.OlderLine, "old");
  std::strcpy(s.NewerLine, "new");
  Message m = PackOf(s);
  const uint8_t* b = m.get();
  EXPECT_EQ(b[0] | b[4] | b[8], 0) << "kind, to and from are the caller's";
  // Flags use bit i for entry i, so bHostUnlimited[1] is 0x02. Byte 14 joins both forms:
  // bComputerUnlimited[3] is 0x08 and ComputerSkill 2 is 0x20.
  EXPECT_EQ(b[12], 0x02);
  EXPECT_EQ(b[14], 0x08 | 0x20);
  EXPECT_EQ(b[17], 0x04 | 0x20);
  EXPECT_EQ(b[18], 0x01);
  EXPECT_EQ(b[19], 0x02 | 0x80);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 20)), "old");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(b + 70)), "new");
  EXPECT_EQ(b[120], 200);
  // The joiner's first plane type was left at its default, so this is the Yak-9's code as a plain
  // byte. Types are sent as numbers, one byte per place, not as bits.
  EXPECT_EQ(b[124], 7);
  EXPECT_EQ(b[128], 0x08);
  EXPECT_EQ(b[132], 0x03);
  EXPECT_EQ(b[133] | b[134] | b[135], 0);
}

// receiverHad is never 1, so a field that falls back to 1 can be told from one that keeps its
// earlier value.
struct OutOfRangeCase {
  const char* name;
  std::function<int32_t&(CMultiplayerSettings&)> field;
  int32_t sent;
  int32_t receiverHad;
  int32_t expected;
};

TEST(MultiplayerSettings, OneHotValuesOutOfRangeSetNoBitAndDecodeAsOneOrKeepTimeAndArea) {
  using S = CMultiplayerSettings;
  const std::vector<OutOfRangeCase> cases = {
      {"ComputerSkill 0", [](S& s) -> int32_t& { return s.ComputerSkill; }, 0, 3, 1},
      {"StartSeparation 5", [](S& s) -> int32_t& { return s.StartSeparation; }, 5, 3, 1},
      {"HostStartAltitude -1", [](S& s) -> int32_t& { return s.HostStartAltitude; }, -1, 3, 1},
      {"Clouds 6", [](S& s) -> int32_t& { return s.Clouds; }, 6, 3, 1},
      {"NumHostPlanes 5", [](S& s) -> int32_t& { return s.NumHostPlanes; }, 5, 3, 1},
      {"TimeOfDay 0 keeps", [](S& s) -> int32_t& { return s.TimeOfDay; }, 0, 3, 3},
      {"TimeOfDay 5 keeps", [](S& s) -> int32_t& { return s.TimeOfDay; }, 5, 4, 4},
      {"CombatArea 4 keeps", [](S& s) -> int32_t& { return s.CombatArea; }, 4, 2, 2},
      {"CombatArea 0 keeps", [](S& s) -> int32_t& { return s.CombatArea; }, 0, 3, 3},
  };
  for (const OutOfRangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    CMultiplayerSettings sender;
    // No bit exists for such a value, so Pack leaves the group empty. ComputerSkill 0 turns a
    // receiver's 3 into 1, while TimeOfDay 5 leaves a receiver's 4 alone.
    c.field(sender) = c.sent;
    CMultiplayerSettings receiver;
    c.field(receiver) = c.receiverHad;
    // The temporary vector lives until the call has returned, so the pointer into it stays valid
    // for as long as it is needed.
    ASSERT_TRUE(receiver.UnpackHostSettings(WireOf(sender).data(), kMessageSize));
    EXPECT_EQ(c.field(receiver), c.expected);
  }
}

TEST(MultiplayerSettings, TheLowestSetBitOfAGroupWins) {
  std::vector<uint8_t> wire = WireOf(CMultiplayerSettings{});
  // Bits 2 and 3 stand for separations 3 and 4, and the lower one gives 3.
  wire[16] = 0x0c;  // separation bits 2 and 3
  wire[19] = 0xf0;  // joiner altitude: every bit, host altitude: none
  // Despite its name, this object takes the host's part of the message, as a joiner would. The one
  // called joinerSide below takes the joiner's part.
  CMultiplayerSettings host;
  ASSERT_TRUE(host.UnpackHostSettings(wire.data(), kMessageSize));
  EXPECT_EQ(host.StartSeparation, 3);
  EXPECT_EQ(host.HostStartAltitude, 1);
  CMultiplayerSettings joinerSide;
  ASSERT_TRUE(joinerSide.UnpackJoinerChoices(wire.data(), kMessageSize));
  EXPECT_EQ(joinerSide.JoinerStartAltitude, 1);
}

TEST(MultiplayerSettings, LinesAreCutTo45CharactersAndAlwaysTerminated) {
  std::vector<uint8_t> wire = WireOf(CMultiplayerSettings{});
  // Each text area in the message is 50 bytes, at 20 and at 70. Filling both completely leaves no
  // terminator, so the receiver has to set its own limit.
  std::memset(wire.data() + 20, 'o', 50);
  std::memset(wire.data() + 70, 'n', 50);
  CMultiplayerSettings joiner;
  // Old text in the target would show up behind the 45th character if the terminator were not
  // written.
  std::memset(joiner.NewerLine, 'z', kLobbyLineSize);
  ASSERT_TRUE(joiner.UnpackHostSettings(wire.data(), kMessageSize));
  EXPECT_EQ(std::string(joiner.OlderLine), std::string(45, 'o'));
  EXPECT_EQ(std::string(joiner.NewerLine), std::string(45, 'n'));

  CMultiplayerSettings unterminated;
  // Now the sender's own line lacks a terminator. Pack must stop at 45 characters and put a zero
  // at byte 70 + 45 = 115 of the message.
  std::memset(unterminated.NewerLine, 'u', kLobbyLineSize);
  std::strcpy(unterminated.OlderLine, "hello");
  Message m = PackOf(unterminated);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(m.get() + 70)), std::string(45, 'u'));
  EXPECT_EQ(m.get()[70 + 45], 0);
  CMultiplayerSettings host;
  // The two lines are taken in both directions, unlike the settings that have a single owner,
  // which is why FieldCases does not list them.
  ASSERT_TRUE(host.UnpackJoinerChoices(WireOf(unterminated).data(), kMessageSize));
  EXPECT_EQ(std::string(host.OlderLine), "hello");
  EXPECT_EQ(std::string(host.NewerLine), std::string(45, 'u'));
}

TEST(MultiplayerSettings, TheSpareSkillTravelsButNoSideTakesIt) {
  CMultiplayerSettings sender;
  sender.SpareSkill = 3;
  sender.bSpareUnlimited[0] = 1;
  const std::vector<uint8_t> wire = WireOf(sender);
  // bSpareUnlimited[0] is 0x01 and SpareSkill 3 is 0x40 in the high half. The joiner takes the
  // flag from this byte yet keeps its own skill of 1, and the host takes neither.
  EXPECT_EQ(wire[15], 0x01 | 0x40);
  CMultiplayerSettings joiner;
  ASSERT_TRUE(joiner.UnpackHostSettings(wire.data(), kMessageSize));
  EXPECT_EQ(joiner.SpareSkill, 1);
  EXPECT_EQ(joiner.bSpareUnlimited[0], 1);
  CMultiplayerSettings host;
  ASSERT_TRUE(host.UnpackJoinerChoices(wire.data(), kMessageSize));
  EXPECT_EQ(host.SpareSkill, 1);
  EXPECT_EQ(host.bSpareUnlimited[0], 0);
}

TEST(MultiplayerSettings, AJoinersReadyNeverSetsTheHostsOwnFlag) {
  CMultiplayerSettings joiner;
  joiner.bJoinerReady = 1;
  // The joiner's copy claims that the host is ready too. Both flags travel in one byte, so the
  // host must pick out the joiner's bit alone.
  joiner.bHostReady = 1;
  CMultiplayerSettings host;
  ASSERT_TRUE(host.UnpackJoinerChoices(WireOf(joiner).data(), kMessageSize));
  EXPECT_EQ(host.bJoinerReady, 1);
  EXPECT_EQ(host.bHostReady, 0);
}

// Each case starts from a message that would be accepted and spoils it in place, so a refusal
// comes from that change.
struct DroppedCase {
  const char* name;
  Owner sender;
  std::function<void(std::vector<uint8_t>&)> spoil;
};

TEST(MultiplayerSettings, AMessageThatIsNotAValidSettingsBlockChangesNothing) {
  // Bytes 120 to 123 hold the host's types and 124 to 127 the joiner's, read as signed: 0x80 is
  // -128 and 0xff is -1. Plane count and place follow as bits, at 128 and 129 for the host, 130
  // and 131 for the joiner. Count 0x02 with place 0x04 is place 3 in a flight of 2. An empty count
  // group means 1, so place 2 (0x02) is refused there.
  const std::vector<DroppedCase> cases = {
      {"one byte short", Owner::Host, [](auto& w) { w.pop_back(); }},
      {"one byte long", Owner::Joiner, [](auto& w) { w.push_back(0); }},
      {"empty", Owner::Host, [](auto& w) { w.clear(); }},
      {"another kind", Owner::Host, [](auto& w) { w[0] = uint8_t(NetKindId(NETMSG_PLANESTATE)); }},
      {"host type -128", Owner::Host, [](auto& w) { w[121] = 0x80; }},
      {"host type 15 has no picture", Owner::Host, [](auto& w) { w[123] = 15; }},
      {"host type 28 has no picture", Owner::Host, [](auto& w) { w[120] = 28; }},
      {"joiner type 23 has no picture", Owner::Joiner, [](auto& w) { w[124] = 23; }},
      {"joiner type -1", Owner::Joiner, [](auto& w) { w[127] = 0xff; }},
      {"host place 3 in a flight of 2", Owner::Host, [](auto& w) { w[128] = 0x02, w[129] = 0x04; }},
      {"host place in an empty group, flight of 1 kept", Owner::Host, [](auto& w) { w[128] = 0, w[129] = 0x02; }},
      {"joiner place 4 in a flight of 1", Owner::Joiner, [](auto& w) { w[130] = 0x01, w[131] = 0x08; }},
      {"cloud deck at dusk", Owner::Host, [](auto& w) { w[17] = 0x21, w[18] = 0x02; }},
      {"cloud deck while the kept time is night", Owner::Host, [](auto& w) { w[17] = 0x01, w[18] = 0x10; }},
  };
  for (const DroppedCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> wire = WireOf(FullFlights());
    c.spoil(wire);
    CMultiplayerSettings receiver;
    // The last case needs this: its byte 17 names an area but no time, so the receiver's own time
    // 4 stays in force and clouds 5 (0x10) must be refused against it.
    receiver.TimeOfDay = 4;
    receiver.Clouds = 1;
    // An accepted message would replace this text with the sender's empty line, so a copy made
    // before the checks were finished would be noticed.
    std::strcpy(receiver.NewerLine, "kept");
    const CMultiplayerSettings before = receiver;
    EXPECT_FALSE(UnpackAs(c.sender, receiver, wire));
    EXPECT_TRUE(SameSettings(receiver, before));
  }
  CMultiplayerSettings receiver;
  const CMultiplayerSettings before = receiver;
  // The size is right here, so the null pointer itself has to be caught before a byte is read.
  EXPECT_FALSE(receiver.UnpackHostSettings(nullptr, kMessageSize));
  EXPECT_FALSE(receiver.UnpackJoinerChoices(nullptr, kMessageSize));
  EXPECT_TRUE(SameSettings(receiver, before));
}

TEST(MultiplayerSettings, ApplyToGameWritesTheBlockInItsOrder) {
  CMultiplayerSettings s;
  s.NumHostPlanes = 3;
  s.NumJoinerPlanes = 4;
  // The eight types all differ, so two swapped entries or swapped flights would show in the block.
  const AircraftTypeCode hostTypes[] = {kF86TypeCode, kF9FTypeCode, kF80TypeCode, kAD4TypeCode};
  const AircraftTypeCode joinerTypes[] = {kF4UTypeCode, kMig15TypeCode, kF82TypeCode, kF94TypeCode};
  for (int i = 0; i < 4; ++i) {
    s.HostPlaneType[i] = hostTypes[i];
    s.JoinerPlaneType[i] = joinerTypes[i];
    s.bHostUnlimited[i] = i == 1;
    s.bComputerUnlimited[i] = i == 2;
    s.bJoinerUnlimited[i] = i == 3;
    // The block has no entries for these flags. Setting all four shows that they do not leak into
    // it.
    s.bSpareUnlimited[i] = 1;
  }
  s.ComputerSkill = 3;
  s.HostFormPos = 2;
  s.JoinerFormPos = 4;
  s.TimeOfDay = 3;
  s.CombatArea = 2;
  s.Clouds = 1;
  s.HostStartAltitude = 4;
  s.JoinerStartAltitude = 2;
  s.StartSeparation = 3;
  CGame game;
  s.ApplyToGame(game);
  // The order is: both plane counts, four host types, four joiner types, the host's flags at 10 to
  // 13, the computer's flags and skill at 14 to 18, the joiner's flags at 19 to 22, the computer's
  // flags and skill again at 23 to 27, then both places, time, area, clouds, both altitudes and
  // separation.
  const std::array<int32_t, CGame::kNumLobbySettings> expected = {
      3, 4, 0, 2, 3, 4, 5, 6, 8, 9, 0, 1, 0, 0, 0, 0, 1, 0,
      3, 0, 0, 0, 1, 0, 0, 1, 0, 3, 2, 4, 3, 2, 1, 4, 2, 3};
  EXPECT_EQ(game.LobbySettings, expected);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(game.LobbySettings[14 + i], game.LobbySettings[23 + i]) << i;

  CMultiplayerSettings loaded;
  // These values have no entry in the block, so loading must leave them as they are. The expected
  // object below starts from s and then gets the same values by hand.
  loaded.bHostReady = 1;
  loaded.SpareSkill = 4;
  std::strcpy(loaded.NewerLine, "hi");
  loaded.LoadFromGame(game);
  CMultiplayerSettings want = s;
  want.bHostReady = 1;
  want.SpareSkill = 4;
  // The loaded object began with these flags at 0 and the block could not bring back the ones set
  // in s, so 0 is expected.
  std::fill(std::begin(want.bSpareUnlimited), std::end(want.bSpareUnlimited), 0);
  std::strcpy(want.NewerLine, "hi");
  EXPECT_TRUE(SameSettings(loaded, want)) << "every block field comes back; ready, spare and lines stay";
}

TEST(MultiplayerSettings, LoadFromGameTakesTheJoinerFlightsComputerEntriesLast) {
  CGame game;
  for (int i = 0; i < 4; ++i) {
    game.LobbySettings[14 + i] = 0;
    game.LobbySettings[23 + i] = 1;
  }
  // ApplyToGame writes both copies alike, so their order matters just for a block in which they
  // differ. Entry 27 is read after entry 18, and skill 4 replaces skill 2.
  game.LobbySettings[18] = 2;
  game.LobbySettings[27] = 4;
  CMultiplayerSettings s;
  s.LoadFromGame(game);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(s.bComputerUnlimited[i], 1);
  EXPECT_EQ(s.ComputerSkill, 4);
}

}  // namespace

namespace {

TEST(AircraftPictures, OfferedCodesMapBothWaysAndOthersFallBackToTheF51) {
  struct Case {
    AircraftTypeCode typeCode;
    int32_t picture;
    bool offered;
  };
  // Picture 9 is the F-51's own and also the answer for a type that is not offered. TypeToPicture
  // alone cannot tell the two apart; IsOfferedType does.
  const Case cases[] = {{kPBM5TypeCode, 0, true},        {kF51TypeCode, 9, true},        {kF86TypeCode, 14, true},
                        {kYak9TypeCode, 23, true},       {kT6TypeCode, 24, true},        {kF86bTypeCode, 9, false},
                        {kTestTrackTypeCode, 9, false},  {kOE1TypeCode, 9, false},       {kT33TypeCode, 9, false},
                        {kNoTypeCode, 9, false},         {static_cast<AircraftTypeCode>(-128), 9, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typeCode);
    EXPECT_EQ(TypeToPicture(c.typeCode), c.picture);
    EXPECT_EQ(IsOfferedType(c.typeCode), c.offered);
    // The way back is checked for offered types alone, because the fallback picture leads to the
    // F-51 and not to the code that was asked about.
    if (c.offered) { EXPECT_EQ(PictureToType(c.picture), c.typeCode); }
  }
}

}  // namespace
