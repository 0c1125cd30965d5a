// The bus's typed posts: a message class takes only ids of its own kind, and
// each value is an integer or a float only as the poster says. A page, a
// sound, a game mode and a service pass for none of the others nor for a
// number, nor a number for one of them; nor do a pilot's medals and letters,
// nor an aircraft's type code and a career aircraft code.

#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>

#include "core/aircraft_type_table.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "core/mission_events.h"
#include "core/page_ids.h"
#include "core/pilots/af_player_data.h"
#include "core/pilots/career_aircraft.h"
#include "core/pilots/mail_ids.h"
#include "core/pilots/medals.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"
#include "core/post_office.h"
#include "core/process.h"
#include "core/service_id.h"
#include "core/sound_ids.h"
#include "core/system_requests.h"
#include "tests/core/core_fixture.h"

namespace {

using kelvo_test::CoreWorld;
using kelvo_test::LoggingProcess;

// A post of the class with the id compiles.
template <auto messageClass, class Id>
concept Postable = requires(CPostOffice& bus, Id id) { bus.Post(messageClass, id); };

static_assert(Postable<SOUND_CUE_MESSAGE_CLASS, SoundId>);
static_assert(!Postable<SOUND_CUE_MESSAGE_CLASS, PageId>, "a page id is no sound");
static_assert(!Postable<SOUND_CUE_MESSAGE_CLASS, int32_t>, "a bare number is no sound");
static_assert(!Postable<SOUND_CUE_MESSAGE_CLASS, GameModeId>, "a game mode is no sound");
static_assert(!Postable<SOUND_CUE_MESSAGE_CLASS, ServiceId>, "a service is no sound");
static_assert(!Postable<STREAM_DONE_MESSAGE_CLASS, PageId>);
static_assert(Postable<SYSTEM_MESSAGE_CLASS, int32_t>);

// A value of one kind given where the other is taken compiles.
template <class From, class To>
concept PassesAs = requires(From from, void (*take)(To)) { take(from); };
// The game's current page stored from an id of that kind compiles.
template <class Id>
concept StorableAsCurrentPage = requires(CGame& game, Id id) { game.CurrentPage = id; };

static_assert(!PassesAs<SoundId, PageId>, "a sound is no page");
static_assert(!PassesAs<PageId, SoundId>, "a page is no sound");
static_assert(!PassesAs<int32_t, PageId>, "a bare number is no page");
static_assert(!PassesAs<PageId, int32_t>, "a page is a number only where PageNumber says so");
static_assert(StorableAsCurrentPage<PageId>);
static_assert(!StorableAsCurrentPage<SoundId>);
static_assert(!StorableAsCurrentPage<int32_t>);

static_assert(!PassesAs<SoundId, GameModeId>, "a sound is no game mode");
static_assert(!PassesAs<ServiceId, SoundId>, "a service is no sound");
static_assert(!PassesAs<GameModeId, ServiceId>, "a game mode is no service");
static_assert(!PassesAs<ServiceId, GameModeId>, "a service is no game mode");
static_assert(!PassesAs<int32_t, SoundId>, "a bare number is no sound");
static_assert(!PassesAs<int32_t, GameModeId>, "a bare number is no game mode");
static_assert(!PassesAs<int32_t, ServiceId>, "a bare number is no service");
static_assert(!PassesAs<SoundId, int32_t>, "a sound is a number only where SoundNumber says so");
static_assert(!PassesAs<GameModeId, int32_t>, "a game mode is a number only where GameModeNumber says so");
static_assert(!PassesAs<ServiceId, int32_t>, "a service is a number only where ServiceNumber says so");

// The game's mode and service stored from a value of that kind compile.
template <class Id>
concept StorableAsGameMode = requires(CGame& game, Id id) { game.GameMode = id; };
template <class Id>
concept StorableAsService = requires(CGame& game, Id id) { game.Service = id; };

static_assert(StorableAsGameMode<GameModeId>);
static_assert(!StorableAsGameMode<SoundId>);
static_assert(!StorableAsGameMode<int32_t>);
static_assert(StorableAsService<ServiceId>);
static_assert(!StorableAsService<GameModeId>);
static_assert(!StorableAsService<int32_t>);

// A pilot's letters and medals: his mail queue takes a mail id, his medals a
// medal index, and neither passes for the other nor for a number.
template <class Id>
concept Mailable = requires(CPlayerData& pilot, Id id) { pilot.AddMail(id); };
template <class Id>
concept Awardable = requires(CAFPlayerData& af, CNavyPlayerData& navy, CRusPlayerData& rus, Id id) {
  af.AwardMedal(id);
  navy.AwardMedal(id);
  rus.AwardMedal(id);
};
template <class Id>
concept Checkable = requires(const CAFPlayerData& af, const CRusPlayerData& rus, Id id) {
  af.HasMedal(id);
  rus.HasMedal(id);
};

static_assert(Mailable<MailId>);
static_assert(!Mailable<MedalIndex>, "a medal index is no mail id");
static_assert(!Mailable<int32_t>, "a bare number is no mail id");
static_assert(Awardable<MedalIndex>);
static_assert(!Awardable<MailId>, "a mail id is no medal index");
static_assert(!Awardable<int32_t>, "a bare number is no medal index");
static_assert(Checkable<MedalIndex>);
static_assert(!Checkable<MailId>);
static_assert(!Checkable<int32_t>);
static_assert(!PassesAs<MedalIndex, int32_t>, "a medal is a number only where MedalNumber says so");
static_assert(!PassesAs<MailId, int32_t>, "a mail id is a number only where MailNumber says so");

// The type table's rows are found by a type code, a pilot record's aircraft
// is a career aircraft code: neither passes for the other nor for a number.
template <class Id>
concept TypeRowOf = requires(Id id) { AircraftTypeEntry(id); };
template <class Id>
concept ChoosableAircraft = requires(CPlayerData& pilot, Id id) {
  pilot.SetNextAircraft(id);
  pilot.SetCurAircraft(id);
};
template <class Id>
concept StorableAsCurAircraft = requires(CPlayerData& pilot, Id id) { pilot.CurAircraft = id; };

static_assert(TypeRowOf<AircraftTypeCode>);
static_assert(!TypeRowOf<CareerAircraftCode>, "a career aircraft code is no type code");
static_assert(!TypeRowOf<int32_t>, "a bare number is no type code");
static_assert(ChoosableAircraft<CareerAircraftCode>);
static_assert(!ChoosableAircraft<AircraftTypeCode>, "a type code is no career aircraft code");
static_assert(!ChoosableAircraft<int32_t>, "a bare number is no career aircraft code");
static_assert(StorableAsCurAircraft<CareerAircraftCode>);
static_assert(!StorableAsCurAircraft<AircraftTypeCode>);
static_assert(!StorableAsCurAircraft<int32_t>);
static_assert(!PassesAs<AircraftTypeCode, int32_t>, "a type code is a number only where TypeCodeNumber says so");
static_assert(!PassesAs<CareerAircraftCode, int32_t>,
              "a career aircraft code is a number only where CareerAircraftNumber says so");

// Both values take neither an integer nor a float unsaid, and FromInt takes
// no float.
static_assert(!std::is_convertible_v<int32_t, MessageValue>);
static_assert(!std::is_convertible_v<float, MessageValue>);

template <class Value>
concept PostableAsValue1 = requires(CPostOffice& bus, Value value) { bus.Post(SYSTEM_MESSAGE_CLASS, kSystemDeleteProcess, value); };
template <class Value>
concept TakenByFromInt = requires(Value value) { MessageValue::FromInt(value); };

static_assert(PostableAsValue1<MessageValue>);
static_assert(!PostableAsValue1<int32_t>, "value 1 says it is an integer");
static_assert(!PostableAsValue1<float>, "a float is not passed as value 1 unsaid");
static_assert(TakenByFromInt<int32_t>);
static_assert(!TakenByFromInt<float>, "a float is no integer");
static_assert(!TakenByFromInt<double>);

TEST(MessageTypes, PostCarriesTheClassIdAndTheValueAsSaid) {
  CoreWorld world;
  LoggingProcess reader(world, 30, SOUND_CUE_MESSAGE_CLASS | MISSION_EVENT_MESSAGE_CLASS);
  world.postOffice.Post(SOUND_CUE_MESSAGE_CLASS, kWindSound, {}, MessageValue::FromFloat(0.25f));
  world.postOffice.Post(MISSION_EVENT_MESSAGE_CLASS, kEventDestroyed, MessageValue::FromInt(3), EventValue2(7));
  const ProcessMsg sound = reader.GetMsg();
  EXPECT_EQ(sound.MsgClass, SOUND_CUE_MESSAGE_CLASS);
  EXPECT_EQ(SoundOfNumber(sound.MsgId), kWindSound);
  EXPECT_EQ(ValueToFloat(sound.Value2), 0.25f);
  const ProcessMsg event = reader.GetMsg();
  EXPECT_EQ(event.MsgId, kEventDestroyed);
  EXPECT_EQ(event.Value1, 3);
  EXPECT_EQ(ValueToFloat(event.Value2), 7.0f) << "a mission event's victim is read as a float";
}

}  // namespace
