#pragma once
// The names of the ranks, one table per service:
// every page that names a rank (the logon roster, the promotion letters, the
// personnel and retirement files, the insignia of the barracks and the
// retired awards) reads it here, so a pilot holds the same rank everywhere.

#include <array>
#include <cstdint>
#include <span>

#include "core/service_id.h"

// A rank's short name (roster cells, insignia, letters) and its full name
// (the personnel files).
struct RankName {
  const char* brief;
  const char* full;
};

// A career reaches ranks 0..3; the US Air Force record holds ranks up to 9,
// whose insignia the awards pages carry too.
inline constexpr int32_t kCareerRanks = 4;

inline constexpr std::array<RankName, 10> kUSAFRankNames = {{
    {"2nd Lt.", "2nd Lieutenant"},
    {"1st Lt.", "1st Lieutenant"},
    {"Captain", "Captain"},
    {"Major", "Major"},
    {"Lt. Col.", "Lieutenant Colonel"},
    {"Colonel", "Colonel"},
    {"Brig. Gen.", "Brigadier General"},
    {"Maj. Gen.", "Major General"},
    {"Lt. Gen.", "Lieutenant General"},
    {"General", "General"},
}};
inline constexpr std::array<RankName, kCareerRanks> kNavyRankNames = {{
    {"Ensign", "Ensign"},
    {"Lt. Jr. Grade", "Lieutenant, Junior Grade"},
    {"Lieutenant", "Lieutenant"},
    {"Lt. Commander", "Lieutenant Commander"},
}};
inline constexpr std::array<RankName, kCareerRanks> kSovietRankNames = {{
    {"Jr. Lt.", "Junior Lieutenant"},
    {"Lieutenant", "Lieutenant"},
    {"Sr. Lt.", "Senior Lieutenant"},
    {"Captain", "Captain"},
}};

// The table of service 1 (US Air Force), 2 (US Navy) or 3 (Soviet); empty
// for any other service.
std::span<const RankName> RankNamesOf(ServiceId service);
// The name of a rank 0..3 of the service; null for a rank the career never
// reaches.
const RankName* FindRankName(ServiceId service, int32_t rank);
