#include "net/lobby/multiplayer_settings.h"

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "core/game.h"
#include "core/net_buffer.h"
#include "core/net_message.h"
#include "net/lobby/aircraft_pictures.h"

namespace {

constexpr size_t kLineField = 50;
constexpr size_t kMaxLineChars = kLobbyLineSize - 1;

// The parts of one byte of the message, laid from bit 0 up. Each part packs
// its field into its bits and unpacks it from them; Int is const for
// packing.

// The four limit flags, bit i for a flag that is 1.
template <typename Int>
struct LimitBits {
  static constexpr int kWidth = kNumLimitFlags;
  Int (&flags)[kNumLimitFlags];

  uint8_t Pack() const {
    uint8_t bits = 0;
    for (int i = 0; i < kNumLimitFlags; ++i) bits |= flags[i] == 1 ? uint8_t(1u << i) : 0;
    return bits;
  }
  void Unpack(uint8_t bits) const {
    for (int i = 0; i < kNumLimitFlags; ++i) flags[i] = (bits >> i) & 1;
  }
};

// A value 1..kCount as bit value - 1; no bit for a value outside. The lowest
// set bit k gives k + 1; no bit gives 1, or keeps the field when kKeepsEmpty.
template <int kCount, typename Int, bool kKeepsEmpty = false>
struct OneOf {
  static constexpr int kWidth = kCount;
  Int& field;

  uint8_t Pack() const { return field >= 1 && field <= kCount ? uint8_t(1u << (field - 1)) : 0; }
  void Unpack(uint8_t bits) const {
    for (int k = 0; k < kCount; ++k) {
      if (bits & (1u << k)) {
        field = k + 1;
        return;
      }
    }
    if (!kKeepsEmpty) field = 1;
  }
};

// A flag that is 1 as one bit.
template <typename Int>
struct Flag {
  static constexpr int kWidth = 1;
  Int& field;

  uint8_t Pack() const { return field == 1 ? 1 : 0; }
  void Unpack(uint8_t bits) const { field = bits & 1; }
};

// Unused bits between two parts.
struct Gap {
  static constexpr int kWidth = 1;
  uint8_t Pack() const { return 0; }
  void Unpack(uint8_t) const {}
};

template <int kCount, typename Int>
constexpr OneOf<kCount, Int> OneOfField(Int& field) {
  return {field};
}
template <int kCount, typename Int>
constexpr OneOf<kCount, Int, true> OneOfKept(Int& field) {
  return {field};
}
template <typename Int>
constexpr LimitBits<Int> Limits(Int (&flags)[kNumLimitFlags]) {
  return {flags};
}
template <typename Int>
constexpr Flag<Int> FlagOf(Int& field) {
  return {field};
}

// The settings message's body after its header, in its order on the wire:
// the same list packs a message and decodes one. A line's field holds at
// most 45 characters, zero after them; an aircraft type travels as its low
// byte.
template <typename Settings, typename Walk>
constexpr void MessageFields(Settings& s, Walk& f) {
  f.Byte(Limits(s.bHostUnlimited));
  f.Byte(Limits(s.bJoinerUnlimited));
  f.Byte(Limits(s.bComputerUnlimited), OneOfField<4>(s.ComputerSkill));
  f.Byte(Limits(s.bSpareUnlimited), OneOfField<4>(s.SpareSkill));
  f.Byte(OneOfField<4>(s.StartSeparation));
  f.Byte(OneOfKept<3>(s.CombatArea), Gap{}, OneOfKept<4>(s.TimeOfDay));
  f.Byte(OneOfField<5>(s.Clouds));
  f.Byte(OneOfField<4>(s.HostStartAltitude), OneOfField<4>(s.JoinerStartAltitude));
  f.Line(s.OlderLine);
  f.Line(s.NewerLine);
  f.Types(s.HostPlaneType);
  f.Types(s.JoinerPlaneType);
  f.Byte(OneOfField<4>(s.NumHostPlanes));
  f.Byte(OneOfField<4>(s.HostFormPos));
  f.Byte(OneOfField<4>(s.NumJoinerPlanes));
  f.Byte(OneOfField<4>(s.JoinerFormPos));
  f.Byte(FlagOf(s.bHostReady), FlagOf(s.bJoinerReady));
}

template <typename... Parts>
constexpr int Width() {
  return (Parts::kWidth + ...);
}

class MessageWriter {
 public:
  explicit MessageWriter(uint8_t* at) : at_(at) {}
  template <typename... Parts>
  void Byte(const Parts&... parts) {
    static_assert(Width<Parts...>() <= 8, "a byte's parts fill at most its eight bits");
    int shift = 0;
    uint8_t byte = 0;
    ((byte |= uint8_t(parts.Pack() << shift), shift += Parts::kWidth), ...);
    *at_++ = byte;
  }
  void Line(const char (&line)[kLobbyLineSize]) {
    std::memcpy(at_, line, strnlen(line, kMaxLineChars));
    at_ += kLineField;
  }
  void Types(const AircraftTypeCode (&types)[kLobbyFlightSize]) {
    for (AircraftTypeCode type : types) *at_++ = static_cast<uint8_t>(TypeCodeNumber(type));
  }

 private:
  uint8_t* at_;
};

class MessageReader {
 public:
  explicit MessageReader(const uint8_t* at) : at_(at) {}
  template <typename... Parts>
  void Byte(const Parts&... parts) {
    int shift = 0;
    const uint8_t byte = *at_++;
    ((parts.Unpack(uint8_t(byte >> shift)), shift += Parts::kWidth), ...);
  }
  void Line(char (&line)[kLobbyLineSize]) {
    const size_t length = strnlen(reinterpret_cast<const char*>(at_), kMaxLineChars);
    std::fill(std::begin(line), std::end(line), '\0');
    std::memcpy(line, at_, length);
    at_ += kLineField;
  }
  // A number outside the type table reads as the default row's code, which
  // no page offers.
  void Types(AircraftTypeCode (&types)[kLobbyFlightSize]) {
    for (AircraftTypeCode& type : types) type = TypeCodeOfNumber(static_cast<int8_t>(*at_++));
  }

 private:
  const uint8_t* at_;
};

class MessageCounter {
 public:
  template <typename... Parts>
  constexpr void Byte(const Parts&...) {
    ++size_;
  }
  constexpr void Line(const char (&)[kLobbyLineSize]) { size_ += kLineField; }
  constexpr void Types(const AircraftTypeCode (&)[kLobbyFlightSize]) { size_ += kLobbyFlightSize; }
  constexpr size_t Size() const { return size_; }

 private:
  size_t size_ = 0;
};

constexpr size_t MessageFieldsSize() {
  const CMultiplayerSettings settings;
  MessageCounter count;
  MessageFields(settings, count);
  return count.Size();
}
// The fields fit the message's body; the bytes after them stay zero.
static_assert(MessageFieldsSize() <= size_t(NetLayoutSize<NetGameSettings>() - kNetMsgHeaderSize));

// Every field of a message whose size and kind were checked; TimeOfDay and
// CombatArea keep their values when their group is empty.
void DecodeMessage(const uint8_t* m, CMultiplayerSettings& s) {
  MessageReader reader(m + kNetMsgHeaderSize);
  MessageFields(s, reader);
}

// A decoded copy of the settings, or nothing for a block that is not a
// settings message.
bool Decode(const uint8_t* message, int32_t size, CMultiplayerSettings& decoded) {
  if (size < 0 || !NetGameSettings::Read(message, static_cast<size_t>(size))) return false;
  DecodeMessage(message, decoded);
  return true;
}

bool OffersAll(const AircraftTypeCode (&types)[kLobbyFlightSize]) {
  return std::all_of(std::begin(types), std::end(types), IsOfferedType);
}

void CopyLines(const CMultiplayerSettings& from, CMultiplayerSettings& to) {
  std::memcpy(to.NewerLine, from.NewerLine, kLobbyLineSize);
  std::memcpy(to.OlderLine, from.OlderLine, kLobbyLineSize);
}

template <typename Field, size_t N>
void CopyFlags(const Field (&from)[N], Field (&to)[N]) {
  std::copy(std::begin(from), std::end(from), std::begin(to));
}

// Calls visit(field) for each entry of the LobbySettings block in order. The
// computer pilots' flags and skill fill the host flight's entries and again
// the joiner flight's. The block holds the flights' type codes as numbers.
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
  MessageWriter writer(m + kNetMsgHeaderSize);
  MessageFields(*this, writer);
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
  WalkBlock(*this, [&](const auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, AircraftTypeCode>) {
      game.LobbySettings[entry++] = TypeCodeNumber(field);
    } else {
      game.LobbySettings[entry++] = field;
    }
  });
}

void CMultiplayerSettings::LoadFromGame(const CGame& game) {
  size_t entry = 0;
  WalkBlock(*this, [&](auto& field) {
    if constexpr (std::is_same_v<std::decay_t<decltype(field)>, AircraftTypeCode>) {
      field = TypeCodeOfNumber(game.LobbySettings[entry++]);
    } else {
      field = game.LobbySettings[entry++];
    }
  });
}
