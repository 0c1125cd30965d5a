#pragma once
// The ids as a test's messages and failed expectations print them: by their
// numbers, the way the trace and the page records write them.

#include <ostream>

#include "core/aircraft_type_table.h"
#include "core/game_mode.h"
#include "core/page_ids.h"
#include "core/pilots/career_aircraft.h"
#include "core/service_id.h"
#include "core/sound_ids.h"

inline std::ostream& operator<<(std::ostream& out, PageId page) { return out << PageNumber(page); }
inline std::ostream& operator<<(std::ostream& out, SoundId sound) { return out << SoundNumber(sound); }
inline std::ostream& operator<<(std::ostream& out, GameModeId mode) { return out << GameModeNumber(mode); }
inline std::ostream& operator<<(std::ostream& out, ServiceId service) { return out << ServiceNumber(service); }
inline std::ostream& operator<<(std::ostream& out, AircraftTypeCode code) { return out << TypeCodeNumber(code); }
inline std::ostream& operator<<(std::ostream& out, CareerAircraftCode code) {
  return out << CareerAircraftNumber(code);
}
