#include "net/lobby/multiplayer_settings.h"

#include <algorithm>
#include <cstring>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/lobby/aircraft_pictures.h"

namespace {

// Byte offsets in the settings message.
constexpr int kHostFlagsAt = 12;
constexpr int kJoinerFlagsAt = 13;
constexpr int kComputerAt = 14;  // flags, skill above
constexpr int kSpareAt = 15;     // flags, skill above
constexpr int kSeparationAt = 16;
constexpr int kAreaAndTimeAt = 17;  // area in bits 0-2, time in bits 4-7
constexpr int kCloudsAt = 18;
constexpr int kAltitudesAt = 19;  // host low, joiner high
constexpr int kOlderLineAt = 20;
constexpr int kNewerLineAt = 70;
constexpr int kHostTypesAt = 120;
constexpr int kJoinerTypesAt = 124;
constexpr int kNumHostPlanesAt = 128;
constexpr int kHostFormPosAt = 129;
constexpr int kNumJoinerPlanesAt = 130;
constexpr int kJoinerFormPosAt = 131;
constexpr int kReadyAt = 132;
// The settings fill the message's body, after its header.
static_assert(kHostFlagsAt == kNetMsgHeaderSize && kReadyAt < NetLayoutSize<NetGameSettings>());
constexpr size_t kLineField = 50;
constexpr size_t kMaxLineChars = kLobbyLineSize - 1;
constexpr int kHighNibble = 4;

uint8_t PackFlags(const int32_t (&flags)[kNumLimitFlags]) {
  uint8_t bits = 0;
  for (int i = 0; i < kNumLimitFlags; ++i) {
    if (flags[i] == 1) bits |= static_cast<uint8_t>(1u << i);
  }
  return bits;
}

void UnpackFlags(uint8_t bits, int32_t (&flags)[kNumLimitFlags]) {
  for (int i = 0; i < kNumLimitFlags; ++i) flags[i] = (bits >> i) & 1;
}

// Bit `shift + value - 1` for a value in 1..count; no bit otherwise.
uint8_t OneHot(int32_t value, int count, int shift) {
  return value >= 1 && value <= count ? static_cast<uint8_t>(1 << (shift + value - 1)) : 0;
}

// The lowest set bit k of the group gives k + 1; an empty group gives 1, or
// keeps the field when `keepWhenEmpty`.
void DecodeOneHot(uint8_t byte, int count, int shift, int32_t& field, bool keepWhenEmpty = false) {
  for (int k = 0; k < count; ++k) {
    if (byte & (1 << (shift + k))) {
      field = k + 1;
      return;
    }
  }
  if (!keepWhenEmpty) field = 1;
}

void PackLine(const char (&line)[kLobbyLineSize], uint8_t* field) {
  std::memcpy(field, line, strnlen(line, kMaxLineChars));
}

void UnpackLine(const uint8_t* field, char (&line)[kLobbyLineSize]) {
  const size_t length = strnlen(reinterpret_cast<const char*>(field), kMaxLineChars);
  std::fill(std::begin(line), std::end(line), '\0');
  std::memcpy(line, field, length);
}

void PackTypes(const int32_t (&types)[kLobbyFlightSize], uint8_t* bytes) {
  for (int i = 0; i < kLobbyFlightSize; ++i) bytes[i] = static_cast<uint8_t>(types[i]);
}

void UnpackTypes(const uint8_t* bytes, int32_t (&types)[kLobbyFlightSize]) {
  for (int i = 0; i < kLobbyFlightSize; ++i) types[i] = static_cast<int8_t>(bytes[i]);
}

// Every field of a message whose size and kind were checked; TimeOfDay and
// CombatArea keep their values when their group is empty.
void DecodeMessage(const uint8_t* m, CMultiplayerSettings& s) {
  UnpackFlags(m[kHostFlagsAt], s.bHostUnlimited);
  UnpackFlags(m[kJoinerFlagsAt], s.bJoinerUnlimited);
  UnpackFlags(m[kComputerAt], s.bComputerUnlimited);
  DecodeOneHot(m[kComputerAt], 4, kHighNibble, s.ComputerSkill);
  UnpackFlags(m[kSpareAt], s.bSpareUnlimited);
  DecodeOneHot(m[kSpareAt], 4, kHighNibble, s.SpareSkill);
  DecodeOneHot(m[kSeparationAt], 4, 0, s.StartSeparation);
  DecodeOneHot(m[kAreaAndTimeAt], 3, 0, s.CombatArea, true);
  DecodeOneHot(m[kAreaAndTimeAt], 4, kHighNibble, s.TimeOfDay, true);
  DecodeOneHot(m[kCloudsAt], 5, 0, s.Clouds);
  DecodeOneHot(m[kAltitudesAt], 4, 0, s.HostStartAltitude);
  DecodeOneHot(m[kAltitudesAt], 4, kHighNibble, s.JoinerStartAltitude);
  UnpackLine(m + kOlderLineAt, s.OlderLine);
  UnpackLine(m + kNewerLineAt, s.NewerLine);
  UnpackTypes(m + kHostTypesAt, s.HostPlaneType);
  UnpackTypes(m + kJoinerTypesAt, s.JoinerPlaneType);
  DecodeOneHot(m[kNumHostPlanesAt], 4, 0, s.NumHostPlanes);
  DecodeOneHot(m[kHostFormPosAt], 4, 0, s.HostFormPos);
  DecodeOneHot(m[kNumJoinerPlanesAt], 4, 0, s.NumJoinerPlanes);
  DecodeOneHot(m[kJoinerFormPosAt], 4, 0, s.JoinerFormPos);
  s.bHostReady = m[kReadyAt] & 1;
  s.bJoinerReady = (m[kReadyAt] >> 1) & 1;
}

// A decoded copy of the settings, or nothing for a block that is not a
// settings message.
bool Decode(const uint8_t* message, int32_t size, CMultiplayerSettings& decoded) {
  if (size < 0 || !NetGameSettings::Read(message, static_cast<size_t>(size))) return false;
  DecodeMessage(message, decoded);
  return true;
}

bool OffersAll(const int32_t (&types)[kLobbyFlightSize]) {
  return std::all_of(std::begin(types), std::end(types), IsOfferedType);
}

void CopyLines(const CMultiplayerSettings& from, CMultiplayerSettings& to) {
  std::memcpy(to.NewerLine, from.NewerLine, kLobbyLineSize);
  std::memcpy(to.OlderLine, from.OlderLine, kLobbyLineSize);
}

template <size_t N>
void CopyFlags(const int32_t (&from)[N], int32_t (&to)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

// Calls visit(field) for each entry of the LobbySettings block in order. The
// computer pilots' flags and skill fill the host flight's entries and again
// the joiner flight's.
template <typename Settings, typename Visit>
void WalkBlock(Settings& s, Visit visit) {
  const auto group = [&](auto& fields) {
    for (auto& field : fields) visit(field);
  };
  visit(s.NumHostPlanes);
  visit(s.NumJoinerPlanes);
  group(s.HostPlaneType);
  group(s.JoinerPlaneType);
  group(s.bHostUnlimited);
  group(s.bComputerUnlimited);
  visit(s.ComputerSkill);
  group(s.bJoinerUnlimited);
  group(s.bComputerUnlimited);
  visit(s.ComputerSkill);
  visit(s.HostFormPos);
  visit(s.JoinerFormPos);
  visit(s.TimeOfDay);
  visit(s.CombatArea);
  visit(s.Clouds);
  visit(s.HostStartAltitude);
  visit(s.JoinerStartAltitude);
  visit(s.StartSeparation);
}

}  // namespace

uint8_t* CMultiplayerSettings::Pack() const {
  uint8_t* m = AllocNetBuffer(NetMsgSize(NETMSG_GAMESETTINGS));
  if (!m) return nullptr;
  m[kHostFlagsAt] = PackFlags(bHostUnlimited);
  m[kJoinerFlagsAt] = PackFlags(bJoinerUnlimited);
  m[kComputerAt] = PackFlags(bComputerUnlimited) | OneHot(ComputerSkill, 4, kHighNibble);
  m[kSpareAt] = PackFlags(bSpareUnlimited) | OneHot(SpareSkill, 4, kHighNibble);
  m[kSeparationAt] = OneHot(StartSeparation, 4, 0);
  m[kAreaAndTimeAt] = OneHot(CombatArea, 3, 0) | OneHot(TimeOfDay, 4, kHighNibble);
  m[kCloudsAt] = OneHot(Clouds, 5, 0);
  m[kAltitudesAt] = OneHot(HostStartAltitude, 4, 0) | OneHot(JoinerStartAltitude, 4, kHighNibble);
  PackLine(OlderLine, m + kOlderLineAt);
  PackLine(NewerLine, m + kNewerLineAt);
  PackTypes(HostPlaneType, m + kHostTypesAt);
  PackTypes(JoinerPlaneType, m + kJoinerTypesAt);
  m[kNumHostPlanesAt] = OneHot(NumHostPlanes, 4, 0);
  m[kHostFormPosAt] = OneHot(HostFormPos, 4, 0);
  m[kNumJoinerPlanesAt] = OneHot(NumJoinerPlanes, 4, 0);
  m[kJoinerFormPosAt] = OneHot(JoinerFormPos, 4, 0);
  m[kReadyAt] = static_cast<uint8_t>((bHostReady == 1 ? 1 : 0) | (bJoinerReady == 1 ? 2 : 0));
  return m;
}

bool CMultiplayerSettings::UnpackHostSettings(const uint8_t* message, int32_t size) {
  CMultiplayerSettings d = *this;
  if (!Decode(message, size, d)) return false;
  const bool deckByDay = d.Clouds == 1 || d.TimeOfDay == 1;
  if (!OffersAll(d.HostPlaneType) || d.HostFormPos > d.NumHostPlanes || !deckByDay) return false;
  CopyFlags(d.bHostUnlimited, bHostUnlimited);
  CopyFlags(d.bJoinerUnlimited, bJoinerUnlimited);
  CopyFlags(d.bComputerUnlimited, bComputerUnlimited);
  ComputerSkill = d.ComputerSkill;
  CopyFlags(d.bSpareUnlimited, bSpareUnlimited);
  StartSeparation = d.StartSeparation;
  HostStartAltitude = d.HostStartAltitude;
  TimeOfDay = d.TimeOfDay;
  CombatArea = d.CombatArea;
  Clouds = d.Clouds;
  NumHostPlanes = d.NumHostPlanes;
  CopyFlags(d.HostPlaneType, HostPlaneType);
  HostFormPos = d.HostFormPos;
  bHostReady = d.bHostReady;
  CopyLines(d, *this);
  return true;
}

bool CMultiplayerSettings::UnpackJoinerChoices(const uint8_t* message, int32_t size) {
  CMultiplayerSettings d = *this;
  if (!Decode(message, size, d)) return false;
  if (!OffersAll(d.JoinerPlaneType) || d.JoinerFormPos > d.NumJoinerPlanes) return false;
  JoinerStartAltitude = d.JoinerStartAltitude;
  NumJoinerPlanes = d.NumJoinerPlanes;
  CopyFlags(d.JoinerPlaneType, JoinerPlaneType);
  JoinerFormPos = d.JoinerFormPos;
  bJoinerReady = d.bJoinerReady;
  CopyLines(d, *this);
  return true;
}

void CMultiplayerSettings::ApplyToGame(CGame& game) const {
  size_t entry = 0;
  WalkBlock(*this, [&](const int32_t& field) { game.LobbySettings[entry++] = field; });
}

void CMultiplayerSettings::LoadFromGame(const CGame& game) {
  size_t entry = 0;
  WalkBlock(*this, [&](int32_t& field) { field = game.LobbySettings[entry++]; });
}
