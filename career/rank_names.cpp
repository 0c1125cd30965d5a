/*
 * Looks ranks up by index in one table per service; RankNames goes through RankName, so both treat
 * an index outside the table alike.
 */
#include "career/rank_names.h"

#include <array>
#include <span>

namespace {

constexpr std::array<const char*, 10> kUSAF = {"2nd Lt.",  "1st Lt.",    "Captain",    "Major",      "Lt. Col.",
                                               "Colonel", "Brig. Gen.", "Maj. Gen.", "Lt. Gen.", "General"};
constexpr std::array<const char*, 4> kNavy = {"Ensign", "Lt. Jr. Grade", "Lieutenant", "Lt. Commander"};
constexpr std::array<const char*, 4> kSoviet = {"Jr. Lt.", "Lieutenant", "Sr. Lt.", "Captain"};

// A number that is neither the Navy's nor the Soviet one gets the US Air Force table.
std::span<const char* const> RanksOf(int service) {
  if (service == kServiceNavy) return kNavy;
  if (service == kServiceSoviet) return kSoviet;
  return kUSAF;
}

}  // namespace

const char* RankName(int service, int32_t rank) {
  const std::span<const char* const> ranks = RanksOf(service);
  return rank >= 0 && rank < int32_t(ranks.size()) ? ranks[size_t(rank)] : "";
}

// A count beyond the table is filled up with empty strings: 6 for the Navy gives four names and
// two "".
std::vector<std::string> RankNames(int service, int32_t count) {
  std::vector<std::string> names;
  for (int32_t rank = 0; rank < count; ++rank) names.emplace_back(RankName(service, rank));
  return names;
}
