#pragma once
// The cockpit view selection (COCKPIT_VIEW_MESSAGE_CLASS) that the cockpit
// process reads: ids 0..11 choose the cockpit panel of that number, the
// three below set or clear the panel flag. Posted by the plane's view selector and
// the bail-out pilot.

#include <cstdint>

#include "core/process_ids.h"

inline constexpr int32_t kHidePanel = 12;     // an outside view
inline constexpr int32_t kShowPanel = 13;     // a cockpit view
inline constexpr int32_t kHidePanelToo = 14;  // the cockpit view without a panel
