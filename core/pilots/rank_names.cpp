/*
 * Selects a service's rank table and checks a rank's bounds before pointing into it.
 */
#include "core/pilots/rank_names.h"

#include "core/pilots/af_player_data.h"
#include "core/pilots/navy_player_data.h"
#include "core/pilots/rus_player_data.h"

std::span<const RankName> RankNamesOf(ServiceId service) {
  switch (service) {
    case CAFPlayerData::kService: return kUSAFRankNames;
    case CNavyPlayerData::kService: return kNavyRankNames;
    case CRusPlayerData::kService: return kSovietRankNames;
    default: return {};
  }
}

const RankName* FindRankName(ServiceId service, int32_t rank) {
  const std::span<const RankName> names = RankNamesOf(service);
  // The Air Force table has ten rows, so kCareerRanks stops it at rank 3; the size test refuses an
  // unknown service's empty span.
  if (rank < 0 || rank >= kCareerRanks || rank >= static_cast<int32_t>(names.size())) return nullptr;
  return &names[static_cast<size_t>(rank)];
}
