/*
 * Decides whether a limit, such as fuel, ammunition or damage, applies to an aircraft.
 * CheckLimited picks the rule by game mode: career options, custom combat settings, or modem lobby
 * settings; other modes limit everything. The answer is 1 for limited and 0 for unlimited. The
 * custom combat and modem rules report a kind outside 0..3 and return -1, which a plain truth test
 * takes as limited.
 */
#include "core/error_report.h"
#include "core/game.h"
#include "core/game_mode.h"
#include "sim/plane/plane_object.h"

namespace {

constexpr int32_t kNumLimitKinds = 4;

// Custom-combat settings: the player's 1-based position and the first flag
// of each group.
constexpr int32_t kPlayerPosition = 28;
constexpr int32_t kOwnFlags = 12, kAlliedFlags = 18, kEnemyFlags = 23;
// Lobby settings of a modem game: the first flag of each group.
constexpr int32_t kHumanLowSlotFlags = 10, kComputerFlags = 14, kHumanHighSlotFlags = 19;

const char* const kPersonalMismatch = "601: CheckLimited: personal type mismatch";

int CareerLimit(const CGame& game, int32_t human, int32_t kind) {
  // The career options free only human pilots; the rest stay limited.
  if (!human) return 1;
  if (kind == CPlaneObject::kLimitFuel && game.bUnlimitedFuel) return 0;
  if (kind == CPlaneObject::kLimitAmmo && game.bUnlimitedAmmo) return 0;
  if (kind == CPlaneObject::kLimitDamage && game.bNoDamage) return 0;
  return 1;
}

int CustomCombatLimit(const CGame& game, int32_t slot, int32_t kind) {
  int32_t first = kAlliedFlags;
  const char* mismatch = "602: CheckLimited: allied type mismatch";
  if (slot >= 4) {
    first = kEnemyFlags;
    // Reached only for slots below 4. The setting counts from 1, so a value of 2 means slot 1.
    mismatch = "603: CheckLimited: enemy type mismatch";
  } else if (slot == game.CCombatSettings[kPlayerPosition] - 1) {
    first = kOwnFlags;
    mismatch = kPersonalMismatch;
  }
  if (kind < 0 || kind >= kNumLimitKinds) {
    ReportError("%s", mismatch);
    return -1;
  }
  return game.CCombatSettings[first + kind] != 0 ? 1 : 0;
}

int ModemLimit(const CGame& game, int32_t slot, bool humanFlown, int32_t kind) {
  if (kind < 0 || kind >= kNumLimitKinds) {
    ReportError("%s", kPersonalMismatch);
    return -1;
  }
  int32_t first = kComputerFlags;
  if (humanFlown) first = slot < 4 ? kHumanLowSlotFlags : kHumanHighSlotFlags;
  // The sense is the reverse of custom combat: a lobby flag that is set lifts the limit.
  return game.LobbySettings[first + kind] == 0 ? 1 : 0;
}

}  // namespace

int CPlaneObject::CheckLimited(CGame* game, int32_t slot, int32_t kind) const {
  switch (game->GameMode) {
    case kCareerMode:
      return CareerLimit(*game, bHuman, kind);
    case kCustomCombatMode:
    case kQuickCustomCombatMode:
      return CustomCombatLimit(*game, slot, kind);
    case kModemMode:
      return ModemLimit(*game, slot, fControlMode >= 1.0f, kind);
    default:
      return 1;
  }
}
