// The radio direction readout of the human pilot's plane: bearing, distance
// and altitude of the selected nav point or of a contact aircraft, split
// into the digits the radio panel shows. In contact mode it also chooses the
// contact and publishes its slot in SelectedPlaneId.

#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/aircraft_type_table.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/units.h"
#include "render/world/world.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr float kMinContactSpeed = 100.0f;  // mph
constexpr float kContactRange = 20.0f;      // miles
constexpr float kNoDistance = 999999.0f;
// A contact's symbol is its type code's number, which picks its readout
// picture. The MiG-15UTI has no picture of its own: its code stands for no
// contact and a contact of that type shows as a MiG-15.
constexpr int32_t SymbolOf(AircraftTypeCode type) { return TypeCodeNumber(type); }
constexpr int32_t kNoContactSymbol = SymbolOf(kMig15UtiTypeCode), kShownForNoContact = SymbolOf(kMig15TypeCode);
// The nav points a side may choose: 0-8, 0-6 and 0-1.
constexpr int32_t kNavPointsOfSide[3] = {9, 7, 2};
constexpr int32_t kNumNetPlayers = 8;

struct Fix {
  float bearing = 0, miles = 0;
};

Fix FixTo(const CPlaneObject& plane, const Vec3& q) {
  Vec3 d{q.x - plane.vPosition.x, q.y - plane.vPosition.y, q.z - plane.vPosition.z};
  Fix fix;
  fix.miles = Vec3Length(d) / kFeetPerMile;
  if (d.x == 0) d.x = 0.000001f;
  fix.bearing = std::atan2(d.y, d.x) * kRadiansToDegrees;
  if (fix.bearing < 0) fix.bearing += 360;
  return fix;
}

void ShowNothing(CPlaneObject& plane) {
  plane.ReadoutBearing = plane.ReadoutMiles = plane.ReadoutAltitude = 0;
  plane.bReadoutNone = 1;
  plane.SelectedPlaneId = -1;
}

void ReadNavPoint(CPlaneObject& plane) {
  const int32_t g = plane.RadioChannel, side = plane.nSide;
  plane.ReadoutSymbol = g;
  if (side < 0 || side > 2 || g < 0 || g >= kNavPointsOfSide[side]) {
    ShowNothing(plane);
    return;
  }
  const Fix fix = FixTo(plane, plane.NavTable[10 * side + g]);
  plane.ReadoutBearing = fix.bearing;
  plane.ReadoutMiles = fix.miles;
  plane.ReadoutAltitude = 0;
  plane.SelectedPlaneId = -1;
}

struct ContactSearch {
  CPlaneObject& plane;
  bool networkPlay;
  int32_t wantedSide;

  float MilesTo(const CPlaneObject& other) const { return FixTo(plane, other.vPosition).miles; }
  bool OutOfRange(const CPlaneObject& other) const {
    return !plane.bWideSearch && !networkPlay && !(MilesTo(other) < kContactRange);
  }
  bool IsCandidate(const CPlaneObject& other) const {
    if (other.nPlaneId == plane.nPlaneId || other.bRemoved || other.nSide != wantedSide) return false;
    if (!plane.bWideSearch && !(other.fSpeed * kMphPerFeetPerSecond > kMinContactSpeed)) return false;
    return !OutOfRange(other);
  }
};

CPlaneObject* AircraftOfSlot(ObjectListNode* list, int32_t slot) {
  for (ObjectListNode* node = list; node; node = node->pNext) {
    auto* other = static_cast<CPlaneObject*>(node->pObject);
    if (other->nPlaneId == slot) return other;
  }
  return nullptr;
}

void QueueName(CPlaneObject& plane, const CPlaneObject& contact, bool unlessShown) {
  const int32_t slot = contact.nPlaneId;
  if (plane.pGame->GameMode != kNetworkMode || slot < 0 || slot >= kNumNetPlayers) return;
  char name[21] = {};
  std::memcpy(name, plane.pGame->PlayerNames[1 + slot], 20);
  if (!name[0]) return;
  if (unlessShown && (std::strcmp(name, plane.MsgLine1) == 0 || std::strcmp(name, plane.MsgLine2) == 0)) return;
  plane.QueueOverlayMsg(name);
}

// Walks the candidates in list order: the one after the current contact
// when the pilot asks for the next, the nearest when the contact was lost.
void ChooseContact(const ContactSearch& search, ObjectListNode* list, bool reselect) {
  CPlaneObject& plane = search.plane;
  CPlaneObject* first = nullptr;
  bool passed = false, stop = false, took = false;
  float best = kNoDistance;
  for (ObjectListNode* node = list; node && !stop; node = node->pNext) {
    auto* candidate = static_cast<CPlaneObject*>(node->pObject);
    if (!search.IsCandidate(*candidate)) continue;
    const bool isContact = plane.pContact && plane.pContact->nPlaneId == candidate->nPlaneId;
    if (!first) {
      first = candidate;
      if (plane.pContact) {
        passed = passed || isContact;
      } else {
        plane.pContact = candidate;
        took = true;
        best = search.MilesTo(*candidate);
      }
    } else if (isContact) {
      passed = true;
    } else if (passed) {
      passed = false;
      stop = true;
      plane.pContact = candidate;
      QueueName(plane, *candidate, false);
    } else if (reselect && search.MilesTo(*candidate) < best) {
      plane.pContact = candidate;
      best = search.MilesTo(*candidate);
      first = candidate;
    }
  }
  if (passed || took) {
    plane.pContact = first;
    if (first) QueueName(plane, *first, true);
  } else if (!stop) {
    plane.pContact = first;
  }
}

void ReadContact(CPlaneObject& plane) {
  const ContactSearch search{plane, IsLinkedMode(plane.pGame->GameMode),
                             plane.bTargetInfo ? (plane.nSide == 0 ? 1 : 0) : plane.nSide};
  ObjectListNode* list = plane.pWorld->GetObjectsOfKind(kKindAircraft);
  bool reselect = plane.bTargetInfo != plane.PrevTargetInfo || plane.bPadlock != plane.PrevPadlock;
  if (plane.pContact) {
    const CPlaneObject* current = AircraftOfSlot(list, plane.pContact->nPlaneId);
    reselect = reselect || !current || current->bRemoved || search.OutOfRange(*current);
  } 
  if (plane.bNextTarget || reselect || !plane.pContact) {
    plane.bNextTarget = 0;
    ChooseContact(search, list, reselect);
  }
  CWorld::FreeObjectList(&list);
  const CPlaneObject* contact = plane.pContact;
  if (!contact) {
    plane.ReadoutSymbol = kNoContactSymbol;
    ShowNothing(plane);
    return;
  }
  plane.ReadoutSymbol = contact->nAircraftType == kMig15UtiTypeCode ? kShownForNoContact : SymbolOf(contact->nAircraftType);
  const Fix fix = FixTo(plane, contact->vPosition);
  plane.ReadoutBearing = fix.bearing;
  plane.ReadoutMiles = fix.miles;
  plane.ReadoutAltitude = std::fabs(contact->vPosition.z);
  plane.SelectedPlaneId = contact->nPlaneId;
}

// Tenths, units and tens of a value below 100, to the nearest tenth.
void SplitDigits(float value, int32_t (&digits)[3]) {
  const float d = std::min(value, 99.9f);
  const int32_t whole = int32_t(d);
  int32_t tens = whole > 9 ? whole / 10 : 0;
  int32_t units = whole - 10 * tens;
  int32_t tenths = int32_t((d - float(whole)) * 10);
  if (int32_t((d - float(whole) - float(tenths) * 0.1f) * 100) > 4) ++tenths;
  if (tenths == 10) {
    tenths = 0;
    ++units;
  }
  if (units == 10) {
    units = 0;
    ++tens;
  }
  digits[0] = std::clamp(tenths, 0, 9);
  digits[1] = std::clamp(units, 0, 9);
  digits[2] = std::clamp(tens, 0, 9);
}

}  // namespace

void CPlaneObject::UpdateRadioReadout() {
  bReadoutNone = 0;
  if (bPadlock) {
    ReadNavPoint(*this);
  } else {
    ReadContact(*this);
  }
  PrevTargetInfo = bTargetInfo;
  PrevPadlock = bPadlock;
  SplitDigits(ReadoutMiles, MilesDigits);
  SplitDigits(ReadoutAltitude * 0.001f, AltDigits);
  ReadoutSymbol = std::min(ReadoutSymbol, kNoContactSymbol);
  ShownSymbol = ReadoutSymbol;
}
