#pragma once
// The records of the player files, field by field in their order in the file,
// all little-endian 32-bit integers but the name; each field with the message
// shown when a stored record ends before it. The game's records and the data
// set's writer (tools/writers/player_file_writer.h) walk these lists alike to
// read, write and size a record (core/pilots/record_walk.h), so a field
// added, moved or dropped changes all of them at once; the record sizes every
// build has stored are held by a test of stored bytes.
//
// A record is the common part (name, counters, mail queue, flags, training
// and retirement) followed by the service part: aircraft and rank, then the
// US services' (earnedMedal, medalDevices) pairs with the Air Force's wings
// and nose art, or the Soviet medals and wings.

#include <cstddef>

#include "core/pilots/medals.h"
#include "core/pilots/record_walk.h"
#include "core/service_id.h"

template <typename Record, typename Walk>
void CommonPartFields(Record& r, Walk& f, const char* tag) {
  f(r.Name, "279-Error reading from %s... Name ", tag);
  f(r.CurMsnNum, "280-Error reading from %s... CurMsnNum ", tag);
  f(r.NumMail, "281-Error reading from %s... NumMail ", tag);
  f(r.MailQue, "282-Error reading from %s... MailQue[%d]", tag);
  f(r.NumDisciplineAct, "283-Error reading from %s... NumDisciplineAct", tag);
  f(r.num_SucessMsns, "284-Error reading from %s... num_SucessMsns", tag);
  f(r.num_CompleteMsns, "285-Error reading from %s... num_CompleteMsns", tag);
  f(r.num_vics, "286-Error reading from %s... num_vics ", tag);
  f(r.MsnFilmAvl, "287-Error reading from %s... MsnFilmAvl[%d]", tag);
  f(r.ObjDestroyed, "288-Error reading from %s... ObjDestroyed[%d]", tag);
  f(r.TrainingStatus, "289-Error reading from %s... TrainingStatus", tag);
  f(r.RetirementStatus, "289-Error reading from %s... Retirement status", tag);
}

// The US medals as pairs, each medal's earned flag before its devices.
template <typename Record, typename Walk>
void USMedalEntries(Record& r, Walk& f, const char* earnedMessage, const char* devicesMessage) {
  for (size_t i = 0; i < size_t(kNumUSMedals); ++i) {
    f(r.earnedMedal[i], earnedMessage, int(i));
    f(r.medalDevices[i], devicesMessage, int(i));
  }
}

// The whole record of the service's file.
template <ServiceId kService, typename Record, typename Walk>
void PlayerRecordFields(Record& r, Walk& f) {
  if constexpr (kService == kAirForceService) {
    CommonPartFields(r, f, "afplayerdata");
    f(r.aircraft, " 202- Error reading from afplayerdata... aircraft ");
    f(r.rank, " 203 -Error reading from afplayerdata... rank ");
    USMedalEntries(r, f, "204-Error reading from afplayerdata... earnedMedal[%d]",
                  "205-Error reading from afplayerdata... medalDevices[%d]");
    f(r.wings, "206-Error reading from afplayerdata... wings");
    f(r.NoseArt, "207-Error reading from afplayerdata... NoseArt");
  } else if constexpr (kService == kNavyService) {
    CommonPartFields(r, f, "navyplayerdata");
    f(r.aircraft, "Error reading from navyplayerdata... aircraft ");
    f(r.rank, "Error reading from navyplayerdata... rank ");
    USMedalEntries(r, f, "Error reading from navyplayerdata... earnedMedal[%d]",
                  "Error reading from navyplayerdata... medalDevices[%d]");
  } else {
    static_assert(kService == kSovietService, "a service without a player file");
    CommonPartFields(r, f, "rusplayerdata");
    f(r.aircraft, "269-Error reading from rusplayerdata... aircraft ");
    f(r.rank, "270-Error reading from rusplayerdata... rank ");
    for (size_t i = 0; i < size_t(kNumSovietMedals); ++i) {
      f(r.earnedMedal[i], "271-Error reading from rusplayerdata... earnedMedal[%d]", int(i));
    }
    f(r.wings, "272-SaveData: Error reading to rusplayerdata... wings");
  }
}

// A game record's bytes as its file stores them.
template <typename Record>
void EncodeRecord(const Record& record, platform::ByteWriter& out) {
  RecordFieldWriter writer(out);
  PlayerRecordFields<Record::kService>(record, writer);
}

// The bytes of one record of a game record's file.
template <typename Record>
size_t PlayerRecordSize() {
  static const size_t size = [] {
    Record record;
    RecordFieldCounter count;
    PlayerRecordFields<Record::kService>(record, count);
    return count.Size();
  }();
  return size;
}
